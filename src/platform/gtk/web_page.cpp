#include "platform/gtk/web_page.h"

#include <cstdio>

#include "platform/gtk/callback_guard.h"
#include "ui/text.h"

namespace platform::gtk {
namespace {

// A page with no size stays mapped, moved out of its area's sight: WebKit
// slows the timers of an unmapped page to about one a second and stops its
// animation frames, and a parked game must keep running.
constexpr Rect kParked{-999, -999, 1, 1};

Rect Placement(const Rect& inArea) {
  if (inArea.width <= 0 || inArea.height <= 0) return kParked;
  return inArea;
}

const char* UriOrEmpty(const char* text) { return text != nullptr ? text : ""; }

WebPage* Self(gpointer self) { return static_cast<WebPage*>(self); }

}  // namespace

WebPage::WebPage(WebEngine& engine, GtkLayout* area, PageEvents& events)
    : engine_(engine),
      events_(events),
      answersRequest_(engine.CurrentRequest()),
      view_(WEBKIT_WEB_VIEW(g_object_ref_sink(engine.NewView()))) {
  ConnectSignals();
  gtk_layout_put(area, GTK_WIDGET(view_), kParked.x, kParked.y);
  SetBounds({});
  gtk_widget_show(GTK_WIDGET(view_));
}

WebPage::~WebPage() {
  silent_.Detach(view_);
  g_signal_handlers_disconnect_by_data(view_, this);
  if (GtkWidget* parent = gtk_widget_get_parent(GTK_WIDGET(view_))) {
    gtk_container_remove(GTK_CONTAINER(parent), GTK_WIDGET(view_));
  }
  gtk_widget_destroy(GTK_WIDGET(view_));
  g_object_unref(view_);
}

void WebPage::ConnectSignals() {
  g_signal_connect(view_, "create", G_CALLBACK(OnCreate), this);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
  g_signal_connect(view_, "notify::title", G_CALLBACK(OnTitleChanged), this);
  silent_.Attach(view_);
}

void WebPage::SetBounds(const Rect& inArea) {
  const Rect placed = Placement(inArea);
  GtkWidget* view = GTK_WIDGET(view_);
  if (GtkWidget* area = gtk_widget_get_parent(view)) {
    gtk_layout_move(GTK_LAYOUT(area), view, placed.x, placed.y);
  }
  gtk_widget_set_size_request(view, placed.width, placed.height);
}

void WebPage::SetVisible(bool visible) { gtk_widget_set_visible(GTK_WIDGET(view_), visible); }

void WebPage::SetSilent(bool silent) { silent_.SetOn(silent); }

// As a browser control does with a typed address: nothing gives a blank
// page, and an address without a scheme is taken as a web address.
void WebPage::Navigate(const std::u16string& address) {
  std::string uri = ui::FromUtf16(address);
  if (uri.empty()) {
    uri = "about:blank";
  } else if (!g_uri_peek_scheme(uri.c_str())) {
    uri = "http://" + uri;
  }
  webkit_web_view_load_uri(view_, uri.c_str());
}

void WebPage::Stop() { webkit_web_view_stop_loading(view_); }

std::u16string WebPage::LocationName() const {
  const char* title = webkit_web_view_get_title(view_);
  if (title && *title) return ui::ToUtf16(title);
  return ui::ToUtf16(UriOrEmpty(webkit_web_view_get_uri(view_)));
}

// Only a page made while the library answers this very request is related to
// the asking view; any other would abort WebKit, so the request is dropped.
GtkWidget* WebPage::AnswerNewWindow() {
  WebEngine::RequestScope request(engine_, view_);
  auto* answer = dynamic_cast<WebPage*>(events_.NewWindowRequested());
  if (!answer) return nullptr;
  if (answer->answersRequest_ != request.Request()) {
    std::fprintf(stderr, "tessaly: a new window was answered with an unrelated page; dropped\n");
    return nullptr;
  }
  return GTK_WIDGET(answer->view_);
}

// WebKit takes no reference of the returned view: the answering page holds it.
GtkWidget* WebPage::OnCreate(WebKitWebView*, WebKitNavigationAction*, gpointer self) {
  return Shielded<GtkWidget*>(nullptr, [&] { return Self(self)->AnswerNewWindow(); });
}

// New-window navigations go on to "create"; responses the page cannot show
// would become downloads and are refused.
gboolean WebPage::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_use(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      if (webkit_response_policy_decision_is_mime_type_supported(
              WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
        return FALSE;
      }
      webkit_policy_decision_ignore(decision);
      return TRUE;
    default:
      return FALSE;
  }
}

void WebPage::OnTitleChanged(GObject*, GParamSpec*, gpointer self) {
  Shielded([&] {
    WebPage& page = *Self(self);
    page.events_.TitleChanged(ui::ToUtf16(UriOrEmpty(webkit_web_view_get_title(page.view_))));
  });
}

}  // namespace platform::gtk
