// What all pages share: one ephemeral web context (nothing reaches the disk,
// downloads are cancelled), one set of settings, and the state of the
// new-window request being answered.
//
// WebKit answers a page's "create" signal only with a view made, inside the
// handler, as a related view of the asking one; any other view aborts the
// program. While a request runs, the engine therefore remembers the asking
// view, and every view made meanwhile is related to it.
#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>

namespace platform::gtk {

class WebEngine {
 public:
  WebEngine();
  ~WebEngine();
  WebEngine(const WebEngine&) = delete;
  WebEngine& operator=(const WebEngine&) = delete;

  // A new floating view: related to the asking view while a request runs,
  // else in the shared context with the shared settings.
  WebKitWebView* NewView() const;

  // Identifies the request that views made now answer; 0 when none runs.
  uint64_t CurrentRequest() const { return request_; }

  // Marks a new-window request of asking as running for its lifetime.
  class RequestScope {
   public:
    RequestScope(WebEngine& engine, WebKitWebView* asking);
    ~RequestScope();
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

    uint64_t Request() const { return engine_.request_; }

   private:
    WebEngine& engine_;
    WebKitWebView* outerAsking_;
    uint64_t outerRequest_;
  };

 private:
  static void OnDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer);

  WebKitWebContext* context_;
  WebKitSettings* settings_;
  WebKitWebView* asking_ = nullptr;
  uint64_t request_ = 0;
  uint64_t lastRequest_ = 0;
};

}  // namespace platform::gtk
