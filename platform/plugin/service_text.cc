#include "platform/plugin/service_text.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text_form.h"

namespace plugin {
namespace {

using google::protobuf::FileDescriptor;
using google::protobuf::MethodDescriptor;
using google::protobuf::ServiceDescriptor;

// Appends one "Name: value" record, after a separator unless it is the first.
void AppendRecord(std::string& text, bool& first, std::string_view name, std::string_view value) {
  if (!first) text += ", ";
  first = false;
  text += name;
  text += ": ";
  text += value;
}

std::string MethodDescriptorText(const MethodDescriptor& method) {
  std::string text = "{";
  bool first = true;
  AppendRecord(text, first, "Name", method.name());
  AppendRecord(text, first, "Input", method.input_type()->full_name());
  AppendRecord(text, first, "Output", method.output_type()->full_name());
  // The streaming records appear only when true, so a unary method ends after Output.
  if (method.client_streaming()) {
    AppendRecord(text, first, "IsStreamingClient", "true");
  }
  if (method.server_streaming()) {
    AppendRecord(text, first, "IsStreamingServer", "true");
  }
  return text + "}";
}

std::string ServiceDescriptorText(const ServiceDescriptor* service) {
  if (service == nullptr) return std::string(platform::kAbsentMarker);
  std::string text = "ServiceDescriptor{";
  bool first = true;
  const bool proto3 = service->file()->syntax() == FileDescriptor::SYNTAX_PROTO3;
  AppendRecord(text, first, "Syntax", proto3 ? "proto3" : "proto2");
  AppendRecord(text, first, "FullName", service->full_name());
  if (service->method_count() > 0) {
    std::string methods = "[";
    for (int i = 0; i < service->method_count(); ++i) {
      if (i > 0) methods += ", ";
      methods += MethodDescriptorText(*service->method(i));
    }
    AppendRecord(text, first, "Methods", methods + "]");
  }
  return text + "}";
}

std::string AddressText(const void* address) {
  char digits[2 * sizeof(uintptr_t)];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, reinterpret_cast<uintptr_t>(address), 16);
  return "0x" + std::string(digits, result.ptr);
}

std::string MethodReferencesText(const std::vector<InputMethod*>& methods) {
  std::string text = "[";
  for (size_t i = 0; i < methods.size(); ++i) {
    if (i > 0) text += " ";
    text += AddressText(methods[i]);
  }
  return text + "]";
}

// An element path in the field names of the file descriptor's schema, as
// ".service[0].method[1]"; a number that names no field stands as itself.
std::string PathText(const std::vector<int32_t>& path) {
  std::string text;
  const google::protobuf::Descriptor* message = google::protobuf::FileDescriptorProto::descriptor();
  for (size_t i = 0; i < path.size(); ++i) {
    const google::protobuf::FieldDescriptor* field =
        message == nullptr ? nullptr : message->FindFieldByNumber(path[i]);
    text += ".";
    if (field == nullptr) {
      text += std::to_string(path[i]);
      message = nullptr;
      continue;
    }
    text += field->name();
    if (field->is_repeated() && i + 1 < path.size()) {
      text += '[';
      text += std::to_string(path[++i]);
      text += ']';
    }
    message = field->message_type();
  }
  return text;
}

// A comment block as "//" lines: its text less one final line feed, one line
// per piece between line feeds; nothing for an empty text.
std::string CommentBlockText(std::string_view block) {
  if (block.empty()) return std::string();
  // A lone line feed leaves an empty block here, and the loop still writes one // line for it.
  if (block.back() == '\n') block.remove_suffix(1);
  std::string text;
  while (true) {
    const size_t end = block.find('\n');
    text += "//";
    // On the last piece end is npos, and substr then takes all that is left.
    text += block.substr(0, end);
    text += "\n";
    if (end == std::string_view::npos) break;
    block.remove_prefix(end + 1);
  }
  return text;
}

std::string CommentsText(const CommentSet& comments) {
  std::string text = "{[";
  for (size_t i = 0; i < comments.LeadingDetached.size(); ++i) {
    if (i > 0) text += " ";
    text += CommentBlockText(comments.LeadingDetached[i]);
  }
  text += "] ";
  // The blanks around the blocks are written even when the blocks are empty, so an empty set gives
  // {[]  } with two blanks.
  text += CommentBlockText(comments.Leading);
  text += " ";
  text += CommentBlockText(comments.Trailing);
  return text + "}";
}

}  // namespace

std::string ServiceText(const InputService& service) {
  std::string text = "&{";
  text += ServiceDescriptorText(service.Desc);
  text += " ";
  text += service.CamelName;
  text += " ";
  text += MethodReferencesText(service.Methods);
  text += " {";
  text += service.Location.SourceFile;
  text += " ";
  text += PathText(service.Location.Path);
  text += "}";
  text += " ";
  text += CommentsText(service.Comments);
  return text + "}";
}

}  // namespace plugin
