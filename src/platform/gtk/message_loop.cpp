/*
 * Queues calls as GTK idle sources and remembers a Quit made while no loop is running.
 */
#include "platform/gtk/message_loop.h"

#include <gtk/gtk.h>

#include "platform/gtk/callback_guard.h"

namespace platform::gtk {
namespace {

using Call = std::function<void()>;

gboolean RunPosted(gpointer call) {
  Shielded([&] { (*static_cast<Call*>(call))(); });
  return G_SOURCE_REMOVE;
}

void DeletePosted(gpointer call) { delete static_cast<Call*>(call); }

}  // namespace

void MessageLoop::Post(std::function<void()> call) {
  // The heap copy belongs to the source: DeletePosted frees it once the source is removed, whether
  // or not the call ran or threw.
  g_idle_add_full(G_PRIORITY_DEFAULT, RunPosted, new Call(std::move(call)), DeletePosted);
}

void MessageLoop::Run() {
  if (quitBeforeRun_) {
    quitBeforeRun_ = false;
    return;
  }
  gtk_main();
}

void MessageLoop::Quit() {
  if (gtk_main_level() > 0) {
    gtk_main_quit();
  } else {
    quitBeforeRun_ = true;
  }
}

}  // namespace platform::gtk
