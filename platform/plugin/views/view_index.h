#ifndef PLATFORM_PLUGIN_VIEWS_VIEW_INDEX_H_
#define PLATFORM_PLUGIN_VIEWS_VIEW_INDEX_H_

#include <optional>
#include <unordered_map>

#include <google/protobuf/descriptor.h>

#include "platform/error.h"
#include "platform/plugin/input_file.h"

namespace plugin {

// Finds the views of types among the file views added to it, and links file
// views to the views of the types they refer to. The views of a file must
// follow its descriptor's declaration order.
class ViewIndex {
 public:
  // Adds file, which must outlive the index.
  void Add(const InputFile& file);

  // The view of a type, or null when its file has not been added.
  const InputMessage* Find(const google::protobuf::Descriptor& message) const;
  const InputEnum* Find(const google::protobuf::EnumDescriptor& enum_type) const;

  // Links the enum or message type of every field and extension of file,
  // nested ones included, the extended message of every extension and the
  // input and output of every method. Fails at the first type without a view,
  // with "field %v: no descriptor for enum %v", "field %v: no descriptor for
  // type %v" or "method %v: no descriptor for type %v", giving the full names
  // of the field or method and of the type.
  platform::Status Link(InputFile& file) const;

 private:
  platform::Status LinkMessage(InputMessage& message) const;
  platform::Status LinkField(InputField& field) const;
  platform::Status LinkMethod(InputMethod& method) const;

  std::unordered_map<const google::protobuf::FileDescriptor*, const InputFile*> files_;
};

}  // namespace plugin

#endif  // PLATFORM_PLUGIN_VIEWS_VIEW_INDEX_H_
