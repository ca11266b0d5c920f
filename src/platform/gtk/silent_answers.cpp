#include "platform/gtk/silent_answers.h"

namespace platform::gtk {
namespace {

// As when the user dismisses the dialog, except that a page asking whether
// it may be left is left: without a dialog the user could not say so, and
// the navigation asked for would silently not happen.
void AnswerUnseen(WebKitScriptDialog* dialog) {
  switch (webkit_script_dialog_get_dialog_type(dialog)) {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
      webkit_script_dialog_confirm_set_confirmed(dialog, FALSE);
      break;
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
      webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
      break;
    case WEBKIT_SCRIPT_DIALOG_ALERT:
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
      break;
  }
}

}  // namespace

void SilentAnswers::Attach(WebKitWebView* view) {
  g_signal_connect(view, "script-dialog", G_CALLBACK(OnScriptDialog), this);
  g_signal_connect(view, "print", G_CALLBACK(OnPrint), this);
  g_signal_connect(view, "authenticate", G_CALLBACK(OnAuthenticate), this);
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(OnFileChooser), this);
  g_signal_connect(view, "run-color-chooser", G_CALLBACK(OnColorChooser), this);
  g_signal_connect(view, "permission-request", G_CALLBACK(OnPermission), this);
  g_signal_connect(view, "show-notification", G_CALLBACK(OnNotification), this);
}

void SilentAnswers::Detach(WebKitWebView* view) {
  g_signal_handlers_disconnect_by_data(view, this);
}

gboolean SilentAnswers::OnScriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self) {
  if (!IsOn(self)) return FALSE;
  AnswerUnseen(dialog);
  return TRUE;
}

gboolean SilentAnswers::OnPrint(WebKitWebView*, WebKitPrintOperation*, gpointer self) {
  return IsOn(self);
}

// As when the user dismisses a log-in prompt: the request goes on without a
// user name and the page gets the server's refusal (401 and its body).
// Cancelling instead would fail the load as a network error.
gboolean SilentAnswers::OnAuthenticate(WebKitWebView*, WebKitAuthenticationRequest* request,
                                       gpointer self) {
  if (!IsOn(self)) return FALSE;
  webkit_authentication_request_authenticate(request, nullptr);
  return TRUE;
}

gboolean SilentAnswers::OnFileChooser(WebKitWebView*, WebKitFileChooserRequest* request,
                                      gpointer self) {
  if (!IsOn(self)) return FALSE;
  webkit_file_chooser_request_cancel(request);
  return TRUE;
}

gboolean SilentAnswers::OnColorChooser(WebKitWebView*, WebKitColorChooserRequest* request,
                                       gpointer self) {
  if (!IsOn(self)) return FALSE;
  webkit_color_chooser_request_cancel(request);
  return TRUE;
}

gboolean SilentAnswers::OnPermission(WebKitWebView*, WebKitPermissionRequest* request,
                                     gpointer self) {
  if (!IsOn(self)) return FALSE;
  webkit_permission_request_deny(request);
  return TRUE;
}

gboolean SilentAnswers::OnNotification(WebKitWebView*, WebKitNotification*, gpointer self) {
  return IsOn(self);
}

}  // namespace platform::gtk
