/*
 * Owns the web context and settings that views share, and decides how a new view is made. NewView
 * reads asking_, which a RequestScope sets for its lifetime. Scopes must end in the reverse order
 * of their start, because each one puts back the values it found.
 */
#include "platform/gtk/web_engine.h"

namespace platform::gtk {
namespace {

WebKitSettings* NewSettings() {
  // Software rendering: there is no GPU, and GL emulated in software costs
  // far more than WebKit's own painting.
  return webkit_settings_new_with_settings("javascript-can-open-windows-automatically", TRUE,
                                           "hardware-acceleration-policy",
                                           WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER, nullptr);
}

}  // namespace

WebEngine::WebEngine() : context_(webkit_web_context_new_ephemeral()), settings_(NewSettings()) {
  g_signal_connect(context_, "download-started", G_CALLBACK(OnDownloadStarted), this);
}

WebEngine::~WebEngine() {
  // Disconnected before the unref: others may still hold the context, and its handler was given
  // this pointer.
  g_signal_handlers_disconnect_by_data(context_, this);
  g_object_unref(settings_);
  g_object_unref(context_);
}

WebKitWebView* WebEngine::NewView() const {
  if (asking_) return WEBKIT_WEB_VIEW(webkit_web_view_new_with_related_view(asking_));
  return WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "settings", settings_, nullptr));
}

void WebEngine::OnDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  webkit_download_cancel(download);
}

WebEngine::RequestScope::RequestScope(WebEngine& engine, WebKitWebView* asking)
    : engine_(engine), outerAsking_(engine.asking_), outerRequest_(engine.request_) {
  engine_.asking_ = asking;
  // lastRequest_ only counts up, so a nested request gets a new number: inside request 1 it is 2,
  // afterwards request_ is 1 again, and the next request is 3.
  engine_.request_ = ++engine_.lastRequest_;
}

WebEngine::RequestScope::~RequestScope() {
  engine_.asking_ = outerAsking_;
  engine_.request_ = outerRequest_;
}

}  // namespace platform::gtk
