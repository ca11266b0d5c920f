// One page: a WebKitWebView inside a child area's layout.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>

#include "platform/gtk/silent_answers.h"
#include "platform/gtk/web_engine.h"
#include "ui/platform.h"

namespace platform::gtk {

class WebPage final : public Page {
 public:
  WebPage(WebEngine& engine, GtkLayout* area, PageEvents& events);
  ~WebPage() override;
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;

  void SetBounds(const Rect& inArea) override;
  void SetVisible(bool visible) override;
  void SetSilent(bool silent) override;
  void Navigate(const std::u16string& address) override;
  void Stop() override;
  // The title when there is one, else the URI, else an empty text.
  std::u16string LocationName() const override;

 private:
  void ConnectSignals();
  // Runs NewWindowRequested inside a RequestScope and hands back the new page's view only if that
  // page's answersRequest_ equals the scope's number; nullptr refuses the request.
  GtkWidget* AnswerNewWindow();

  static GtkWidget* OnCreate(WebKitWebView*, WebKitNavigationAction*, gpointer self);
  static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
  static void OnTitleChanged(GObject*, GParamSpec*, gpointer self);

  // Neither engine_ nor events_ is owned; both must outlive the page, whose signal handlers use
  // them.
  WebEngine& engine_;
  PageEvents& events_;
  // The new-window request this page was made to answer, 0 for none.
  const uint64_t answersRequest_;
  // Holds a reference of its own from the constructor to the end of the destructor, so the view
  // survives its removal from the parent.
  WebKitWebView* view_;
  SilentAnswers silent_;
};

}  // namespace platform::gtk
