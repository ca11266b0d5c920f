"""Closing while pages load: the home page opens 20 pop-ups whose responses the server
holds back (the engine asks for a few at a time; the rest wait in its queue). A click
on the close button ends the program with exit code 0, and none of the web engine's
processes outlives it."""

import harness
from engine_processes import NETWORK, WEB, engine_processes
from main_window import window_buttons

SCREEN = (1280, 800)
LOADING = 20
HOME = f"""<!doctype html><title>home</title><script>
for (let i = 0; i < {LOADING}; i++) open('/slow?i=' + i);
</script>"""
ENGINE_EXIT_SECONDS = 10  # a safety net for the engine's processes to end


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        server = desktop.serve_home({"/": HOME, "/slow": "<!doctype html><title>slow</title>"})
        server.hold("/slow")
        browser = desktop.launch()
        window = harness.MainWindow(desktop, browser)
        harness.wait_until(lambda: len(window.tabs()) == 1 + LOADING, what=f"{LOADING} pop-up tabs")
        harness.wait_until(lambda: server.requests("/slow"), what="the pop-ups' pages asked for")
        engine = engine_processes(browser.pid)
        assert {process.name for process in engine} == {WEB, NETWORK}, engine

        window.click(*window_buttons(SCREEN[0])[2].center)
        assert browser.wait_for_exit() == 0
        harness.wait_until(lambda: not any(process.alive() for process in engine), ENGINE_EXIT_SECONDS,
                           what=f"the engine's processes {engine} to end")


harness.main(test)
