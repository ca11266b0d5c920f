// Silent mode of a page: while on, script dialogs, printing, log-in prompts,
// file and colour choosers, permission requests and notifications are
// answered at once without showing anything. An unanswered script dialog,
// print or file chooser would block the page for good. While off, WebKit's
// own handling runs.
#pragma once

#include <webkit2/webkit2.h>

namespace platform::gtk {

class SilentAnswers {
 public:
  SilentAnswers() = default;
  SilentAnswers(const SilentAnswers&) = delete;
  SilentAnswers& operator=(const SilentAnswers&) = delete;

  void Attach(WebKitWebView* view);
  void Detach(WebKitWebView* view);
  void SetOn(bool on) { on_ = on; }

 private:
  static gboolean OnScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self);
  static gboolean OnPrint(WebKitWebView*, WebKitPrintOperation*, gpointer self);
  static gboolean OnAuthenticate(WebKitWebView*, WebKitAuthenticationRequest* request,
                                 gpointer self);
  static gboolean OnFileChooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer self);
  static gboolean OnColorChooser(WebKitWebView*, WebKitColorChooserRequest* request, gpointer self);
  static gboolean OnPermission(WebKitWebView*, WebKitPermissionRequest* request, gpointer self);
  static gboolean OnNotification(WebKitWebView*, WebKitNotification*, gpointer self);

  static bool IsOn(gpointer self) { return static_cast<SilentAnswers*>(self)->on_; }

  bool on_ = false;
};

}  // namespace platform::gtk
