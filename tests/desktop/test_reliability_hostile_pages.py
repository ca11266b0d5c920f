"""Pages that try to raise dialogs or reach the disk: script dialogs, printing,
geolocation, notifications, the camera, an HTTP log-in, downloads, a file input and a
leave-page prompt. Nothing shows a dialog or a window of its own, every call returns
as when its dialog is dismissed or its permission refused, no download is kept, and
the fresh home and temporary folders the program ran with are left empty."""

import harness
from main_window import WHITE, page_area, window_buttons

SCREEN = (1280, 800)
HOSTILE_COLOR = (230, 200, 250)
# What the user clicks, unseen, in the page: a file input, a link to a download and a
# button that leaves the page.
FILE_INPUT = harness.Rect(0, 0, 300, 100)
DOWNLOAD_LINK = harness.Rect(350, 0, 300, 100)
LEAVE_BUTTON = harness.Rect(700, 0, 300, 100)

HOSTILE = f"""<!doctype html><title>hostile</title>
<style>
  html {{ background: rgb{HOSTILE_COLOR}; }}
  input, a, button {{ position: fixed; top: 0; height: 100px; width: 300px; opacity: 0; }}
  input {{ left: 0; }}
  a {{ left: 350px; }}
  button {{ left: 700px; }}
</style>
<input type="file"><a href="/saved.bin" download="saved.bin">save</a><button>leave</button>
<script>
function report(step, result) {{
  return fetch('/report?step=' + step + '&result=' + encodeURIComponent(String(result)));
}}
function refusal(promise) {{
  return promise.then(() => 'granted', error => error.name || error.code);
}}
async function tryEverything() {{
  await report('alert', alert('alert'));
  await report('confirm', confirm('confirm'));
  await report('prompt', prompt('prompt', 'default'));
  print();
  await report('print', 'returned');
  await report('geolocation', await new Promise(done => navigator.geolocation.getCurrentPosition(
      () => done('position'), error => done(error.code))));
  await report('notification', await Notification.requestPermission());
  new Notification('notification');
  await report('camera', navigator.mediaDevices
      ? await refusal(navigator.mediaDevices.getUserMedia({{video: true}})) : 'none');
  await report('login', await fetch('/secret').then(response => response.status, error => error.name));
  for (const download of ['/download.bin', '/download.txt']) {{
    const frame = document.createElement('iframe');
    frame.src = download;
    frame.style.display = 'none';
    document.body.append(frame);
  }}
  await report('downloads', 'asked');
}}
const input = document.querySelector('input');
input.addEventListener('cancel', () => report('file', 'cancelled'));
input.addEventListener('change', () => report('file', input.files.length + ' chosen'));
document.querySelector('button').addEventListener('click', () => {{
  addEventListener('beforeunload', event => {{ event.preventDefault(); event.returnValue = 'stay'; }});
  location = '/left';
}});
tryEverything();
</script>"""

EXPECTED = {"alert": "undefined", "confirm": "false", "prompt": "null", "print": "returned",
            "geolocation": "1", "notification": "denied", "login": "401", "downloads": "asked"}
# Refused as by a dismissed prompt, or, where the machine has no camera, before any.
CAMERA_REFUSALS = {"NotAllowedError", "NotFoundError", "OverconstrainedError"}


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        server = desktop.serve_home({
            "/": HOSTILE, "/left": "<!doctype html><title>left</title>",
            "/secret": harness.auth_challenge(),
            "/download.bin": harness.attachment(b"\0binary\0", "download.bin"),
            "/saved.bin": b"\0saved\0",
            "/download.txt": harness.Page("text", "text/plain", headers={
                "Content-Disposition": 'attachment; filename="download.txt"'}),
        })
        browser = desktop.launch()
        window = harness.MainWindow(desktop, browser)
        windows = desktop.find_windows(name="")
        harness.wait_until(lambda: "downloads" in results(server), what="the page's attempts")
        harness.wait_until(lambda: server.requests("/download.bin") and server.requests("/download.txt"),
                           what="the downloads asked for")
        found = results(server)
        camera = found.pop("camera")
        assert found == EXPECTED and camera in CAMERA_REFUSALS, (found, camera)

        click_in_page(window, FILE_INPUT)
        harness.wait_until(lambda: "file" in results(server), what="the file input's answer")
        assert results(server)["file"] == "cancelled", results(server)
        check_nothing_shown(desktop, window, windows)

        click_in_page(window, DOWNLOAD_LINK)
        harness.wait_until(lambda: server.requests("/saved.bin"), what="the linked download asked for")
        check_nothing_shown(desktop, window, windows)

        click_in_page(window, LEAVE_BUTTON)
        harness.wait_until(lambda: server.requests("/left"), what="the page left")
        check_nothing_shown(desktop, window, windows, color=WHITE)

        window.click(*window_buttons(SCREEN[0])[2].center)
        assert browser.wait_for_exit() == 0
        assert browser.files_written() == [], browser.files_written()


def results(server):
    return {report["step"]: report["result"] for report in server.reports() if "step" in report}


def click_in_page(window, rect):
    """Clicks the middle of rect in the page, then rests the pointer where nothing is."""
    area = page_area(*SCREEN)
    window.click(*in_page(rect.center))
    window.move(area.right - 10, area.bottom - 10)


def in_page(point):
    area = page_area(*SCREEN)
    return area.x + point[0], area.y + point[1]


def check_nothing_shown(desktop, window, windows, color=HOSTILE_COLOR):
    """The windows on the screen are those there were, and the page fills the page area."""
    area = page_area(*SCREEN)
    harness.wait_until(lambda: desktop.find_windows(name="") == windows, what=f"only the windows {windows}")
    harness.wait_until(lambda: set(window.screenshot().colors(area)) == {color},
                       what=f"the page area all {color}")


harness.main(test)
