// What every benchmark page does: it reports its load event to the server
// and, when its address asks it to listen (the start page always does),
// carries out the commands the server hands it one by one. Times are
// wall-clock milliseconds.
const params = new URLSearchParams(location.search);
const pageId = params.get("id") || "start";

function wallClock() {
  return performance.timeOrigin + performance.now();
}

function report(kind, fields) {
  const query = new URLSearchParams({ kind, id: pageId, ...fields });
  fetch("/report?" + query).catch(() => {});
}

function carryOut(command) {
  if (command.do === "open") {
    for (const url of command.urls) window.open(url + "&t0=" + wallClock());
  } else if (command.do === "go") {
    location.href = command.url;
  }
}

async function listen() {
  for (let number = 1; ; number++) {
    const response = await fetch("/command/" + pageId + "/" + number);
    const command = await response.json();
    carryOut(command);
    if (command.do !== "open") return;
  }
}

window.addEventListener("load", () => {
  report("load", { t0: params.get("t0") || "" });
  if (pageId === "start" || params.has("listen")) listen();
});
