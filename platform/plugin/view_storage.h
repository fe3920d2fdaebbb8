#ifndef PLATFORM_PLUGIN_VIEW_STORAGE_H_
#define PLATFORM_PLUGIN_VIEW_STORAGE_H_

#include <deque>
#include <tuple>

#include "platform/plugin/input_enum.h"
#include "platform/plugin/input_file.h"
#include "platform/plugin/input_message.h"
#include "platform/plugin/input_service.h"

namespace plugin {

// Owns the views of one request. A view, once made, never moves and lives as
// long as the storage, so views may refer to one another by address.
class ViewStorage {
 public:
  ViewStorage() = default;
  ViewStorage(const ViewStorage&) = delete;
  ViewStorage& operator=(const ViewStorage&) = delete;

  // A new view of the given kind, empty.
  template <typename View>
  View& New() {
    return std::get<std::deque<View>>(views_).emplace_back();
  }

 private:
  std::tuple<std::deque<InputFile>, std::deque<InputEnum>, std::deque<InputMessage>,
             std::deque<InputField>, std::deque<InputService>, std::deque<InputMethod>>
      views_;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_VIEW_STORAGE_H_
