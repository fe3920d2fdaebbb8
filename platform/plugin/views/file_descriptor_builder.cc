#include "platform/plugin/views/file_descriptor_builder.h"

#include <string_view>
#include <unordered_set>

#include "platform/plugin/views/name_clash.h"
#include "platform/quote.h"

namespace plugin {
namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;
using google::protobuf::SourceCodeInfo;

// Keeps the first error that a pool reports while building, in the pool's
// own words: the element's full name, a colon, a blank and the message.
class FirstError : public DescriptorPool::ErrorCollector {
 public:
  void AddError(const std::string& /*filename*/, const std::string& element_name,
                const google::protobuf::Message* /*descriptor*/, ErrorLocation /*location*/,
                const std::string& message) override {
    if (!text_.empty()) return;
    text_ = element_name.empty() ? message : element_name + ": " + message;
  }

  // The first error, or a plain text where the pool failed without one.
  std::string Text() const { return text_.empty() ? "descriptor does not build" : text_; }

 private:
  std::string text_;
};

// Takes a file's source info off it for as long as it lives, so that a pool
// building the file keeps no copy of it; puts it back, uncopied, at the end.
class SourceInfoAside {
 public:
  explicit SourceInfoAside(FileDescriptorProto& proto)
      : proto_(proto),
        info_(proto.has_source_code_info() ? proto.unsafe_arena_release_source_code_info()
                                           : nullptr) {}
  SourceInfoAside(const SourceInfoAside&) = delete;
  SourceInfoAside& operator=(const SourceInfoAside&) = delete;
  ~SourceInfoAside() {
    if (info_ != nullptr) {
      proto_.unsafe_arena_set_allocated_source_code_info(info_);
    }
  }

 private:
  FileDescriptorProto& proto_;
  SourceCodeInfo* info_;
};

platform::Error Invalid(const FileDescriptorProto& proto, std::string_view inner) {
  return {"invalid FileDescriptorProto " + platform::Quote(proto.name()) +
          ": proto: " + std::string(inner)};
}

platform::Error Unregistered(const FileDescriptorProto& proto, const platform::Error& clash) {
  return {"cannot register descriptor " + platform::Quote(proto.name()) + ": " + clash.text};
}

}  // namespace

platform::Status FileDescriptorBuilder::Build(FileDescriptorProto& proto,
                                              const FileDescriptor** file) {
  if (proto.name().empty()) {
    return Invalid(proto, "file path must be populated");
  }
  if (auto error = CheckImports(proto)) return error;

  const SourceInfoAside aside(proto);
  FirstError errors;
  const FileDescriptor* built = pool_.BuildFileCollectingErrors(proto, &errors);
  if (built == nullptr) return Diagnose(proto, errors.Text());
  *file = built;
  return std::nullopt;
}

platform::Status FileDescriptorBuilder::CheckImports(const FileDescriptorProto& proto) const {
  std::unordered_set<std::string_view> imports;
  for (const std::string& import : proto.dependency()) {
    if (!imports.insert(import).second) {
      return Invalid(proto, "already imported " + platform::Quote(import));
    }
    if (pool_.FindFileByName(import) == nullptr) {
      return Invalid(proto, "could not resolve import " + platform::Quote(import) + ": not found");
    }
  }
  return std::nullopt;
}

// The pool refuses any file whose names clash with an earlier file's, so only
// a refused file can clash. Built again over an overlay of the pool, where its
// own names hide the earlier ones, the file shows whether it fails for a
// reason of its own, which then wins, or for the clash alone.
platform::Error FileDescriptorBuilder::Diagnose(const FileDescriptorProto& proto,
                                                const std::string& pool_error) const {
  DescriptorPool overlay(&pool_);
  FirstError errors;
  const FileDescriptor* alone = overlay.BuildFileCollectingErrors(proto, &errors);
  if (alone == nullptr) return Invalid(proto, errors.Text());
  if (auto clash = FirstNameClash(pool_, *alone)) {
    return Unregistered(proto, *clash);
  }
  return Invalid(proto, pool_error);
}

}  // namespace plugin
