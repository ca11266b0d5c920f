// Random runs of the main window: many user actions and page events in a
// row, each one checked against the reference model of the tab list and its
// invariant. A failing run is shrunk to a short list of actions that still
// shows a fault, and printed with its seed.
//
// TESSALY_MODEL_SEED sets the seed, TESSALY_MODEL_ACTIONS the run's length.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "shell_model_world.h"

namespace shell_model {
namespace {

constexpr uint32_t kDefaultSeed = 0x7e55a1;
constexpr long kDefaultActions = 100000;
constexpr int kMostReplaysWhileShrinking = 3000;

long FromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 0) : fallback;
}

struct Failure {
  size_t at;  // the action after which the fault showed
  std::string fault;
};

// Runs generated actions until the count is reached or a fault shows;
// actions receives every action carried out.
std::optional<Failure> RandomRun(uint32_t seed, long count, std::vector<Action>& actions) {
  World world;
  ActionSource source(seed);
  for (long i = 0; i < count; ++i) {
    actions.push_back(source.Next(world.TabCount()));
    if (Fault fault = world.Execute(actions.back())) return Failure{actions.size() - 1, *fault};
  }
  return std::nullopt;
}

std::optional<Failure> Replay(const std::vector<Action>& actions) {
  World world;
  for (size_t i = 0; i < actions.size(); ++i) {
    if (Fault fault = world.Execute(actions[i])) return Failure{i, *fault};
  }
  return std::nullopt;
}

// Takes out runs of actions, long ones first, as long as some fault still
// shows; what follows the fault is dropped each time.
std::vector<Action> Shrink(std::vector<Action> actions) {
  int replays = 0;
  size_t chunk = actions.size() / 2;
  while (chunk >= 1 && replays < kMostReplaysWhileShrinking) {
    bool shortened = false;
    for (size_t start = 0; start < actions.size() && replays < kMostReplaysWhileShrinking;) {
      std::vector<Action> fewer(actions.begin(), actions.begin() + start);
      fewer.insert(fewer.end(), actions.begin() + std::min(actions.size(), start + chunk),
                   actions.end());
      ++replays;
      if (std::optional<Failure> failure = Replay(fewer)) {
        fewer.resize(failure->at + 1);
        actions = fewer;
        shortened = true;
      } else {
        start += chunk;
      }
    }
    if (chunk > 1 || !shortened) chunk /= 2;
  }
  return actions;
}

// The actions as carried out on a fresh start, and the fault they end in.
std::string Replayed(const std::vector<Action>& actions) {
  World world;
  std::string text;
  for (size_t i = 0; i < actions.size(); ++i) {
    std::string said;
    const Fault fault = world.Execute(actions[i], &said);
    text += "  " + std::to_string(i + 1) + ". " + said + "\n";
    if (fault) return text + "  fault: " + *fault + "\n";
  }
  return text + "  (no fault on replay)\n";
}

TEST(ShellModelTest, RandomUserActionsKeepTheTabListRight) {
  const auto seed = static_cast<uint32_t>(FromEnvironment("TESSALY_MODEL_SEED", kDefaultSeed));
  const long count = FromEnvironment("TESSALY_MODEL_ACTIONS", kDefaultActions);
  std::vector<Action> actions;
  actions.reserve(static_cast<size_t>(count));
  const std::optional<Failure> failure = RandomRun(seed, count, actions);
  if (!failure) return;
  const std::vector<Action> shortest = Shrink(actions);
  ADD_FAILURE() << "seed " << seed << " (TESSALY_MODEL_SEED): after action " << failure->at + 1
                << ", " << failure->fault << "\nshortest list of actions that shows a fault ("
                << shortest.size() << "):\n"
                << Replayed(shortest);
}

}  // namespace
}  // namespace shell_model
