"""The fake panel is a mapped dock-type window at the rectangle asked for."""

import harness

SCREEN = (1024, 768)
PANEL = harness.Rect(0, 728, 1024, 40)


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        window = desktop.start_dock(PANEL)
        assert desktop.find_windows(class_name="FakeDock") == [window]
        assert desktop.window_property(window, "_NET_WM_WINDOW_TYPE") == "_NET_WM_WINDOW_TYPE_DOCK"
        assert desktop.window_info(window)["Map State"] == "IsViewable"
        assert desktop.window_geometry(window) == PANEL
        picture = desktop.screenshot()
        assert picture.colors(PANEL) == {harness.DOCK_COLOR: PANEL.width * PANEL.height}


harness.main(test)
