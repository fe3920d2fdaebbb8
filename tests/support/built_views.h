#ifndef TESTS_SUPPORT_BUILT_VIEWS_H_
#define TESTS_SUPPORT_BUILT_VIEWS_H_

#include <google/protobuf/compiler/parser.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin/input_file.h"
#include "platform/plugin/input_request.h"
#include "platform/plugin/settings/file_packages.h"
#include "platform/plugin/settings/run_settings.h"
#include "platform/plugin/views/file_views.h"

namespace testsupport {

// A request whose views come from the framework's own builder, run over
// FileDescriptorProto fixtures, for tests of code that reads the views. Files
// are added in request order, each after the files it imports; Build then
// settles their packages, each file's package path being "example.com/" and
// its name, and builds every view.
class BuiltViews {
 public:
  // Parses text as the .proto file `name` and adds it, listed to generate
  // when `generate`.
  void AddProtoText(const std::string& name, std::string_view text, bool generate) {
    google::protobuf::FileDescriptorProto proto;
    google::protobuf::io::ArrayInputStream input(text.data(), static_cast<int>(text.size()));
    FailOnError errors;
    google::protobuf::io::Tokenizer tokenizer(&input, &errors);
    google::protobuf::compiler::Parser parser;
    parser.RecordErrorsTo(&errors);
    EXPECT_TRUE(parser.Parse(&tokenizer, &proto)) << name;
    proto.set_name(name);
    AddProto(proto, generate);
  }

  // Adds a file given as a FileDescriptorProto in text format.
  void AddTextFormat(std::string_view text, bool generate) {
    google::protobuf::FileDescriptorProto proto;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(std::string(text), &proto));
    AddProto(proto, generate);
  }

  // Adds a file.
  void AddProto(const google::protobuf::FileDescriptorProto& proto, bool generate) {
    *request_.Request.add_proto_file() = proto;
    if (generate) request_.Request.add_file_to_generate(proto.name());
    settings_.package_paths[proto.name()] = "example.com/" + proto.name();
  }

  // Builds the views of every file added; fails the test when they do not
  // build.
  void Build() {
    std::vector<plugin::FilePackage> packages;
    const platform::Status settled =
        plugin::SettleFilePackages(request_.Request, settings_, &packages);
    ASSERT_EQ(settled, std::nullopt) << settled->text;
    const platform::Status built = plugin::BuildFileViews(request_, packages);
    ASSERT_EQ(built, std::nullopt) << built->text;
  }

  // The view of the file named `name`, once built.
  const plugin::InputFile& File(const std::string& name) const {
    return *request_.FilesByName.at(name);
  }

  plugin::InputRequest& Request() { return request_; }

 private:
  struct FailOnError : google::protobuf::io::ErrorCollector {
    void AddError(int line, int column, const std::string& message) override {
      ADD_FAILURE() << line << ":" << column << ": " << message;
    }
    void AddWarning(int, int, const std::string&) override {}
  };

  plugin::InputRequest request_;
  plugin::RunSettings settings_;
};

}  // namespace testsupport

#endif  // TESTS_SUPPORT_BUILT_VIEWS_H_
