/*
 * Checks that Registry lets files share packages but not declared names, and that a refused file
 * leaves no names behind. Each test registers descriptors built from text-format protos and
 * compares the returned status or its text.
 */
#include "platform/plugin/views/registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

namespace plugin {
namespace {

// Builds each file in a pool of its own, so that files may clash.
class RegistryTest : public testing::Test {
 protected:
  const google::protobuf::FileDescriptor& File(const std::string& text) {
    google::protobuf::FileDescriptorProto proto;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &proto));
    auto& pool = pools_.emplace_back(std::make_unique<google::protobuf::DescriptorPool>());
    const google::protobuf::FileDescriptor* file = pool->BuildFile(proto);
    EXPECT_NE(file, nullptr) << text;
    return *file;
  }

  // Keeps the descriptors alive for the whole test. A Registry holds views of their names and
  // pointers to the files, and the registries here are locals that are destroyed before this
  // member.
  std::vector<std::unique_ptr<google::protobuf::DescriptorPool>> pools_;
};

TEST_F(RegistryTest, SharesPackagesButNoDeclaration) {
  Registry registry;
  ASSERT_EQ(registry.Register(File(R"(name: "a.proto" package: "p.q" message_type { name: "M" })")),
            std::nullopt);
  EXPECT_EQ(registry.Register(File(R"(name: "b.proto" package: "p" message_type { name: "N" })")),
            std::nullopt);
  EXPECT_EQ(registry.Register(File(R"(name: "c.proto" package: "p.q.r")")), std::nullopt);

  // Register first adds p.q.M.x, which is new, then meets the declared p.q.M and stops, so the
  // shorter part is the one reported.
  const auto clash = registry.Register(File(R"(name: "d.proto" package: "p.q.M.x")"));
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->text, R"(proto: file "d.proto" has a package name conflict over p.q.M)");
}

TEST_F(RegistryTest, FileThatClashesRegistersNothing) {
  Registry registry;
  ASSERT_EQ(registry.Register(File(R"(name: "a.proto" package: "p" message_type { name: "M" })")),
            std::nullopt);
  constexpr char kNames[] = R"(
      message_type { name: "X" extension_range { start: 1 end: 2 } }
      enum_type { name: "E" value { name: "EV" number: 0 } }
      service { name: "S" }
      extension { name: "ext" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 extendee: ".p.X" })";
  const auto& b = File(std::string(R"(name: "b.proto" package: "p")") + kNames);
  // A descriptor separate from b despite the equal file name. Registry tells files apart by
  // descriptor address, not by name.
  const auto& clashing_b = File(std::string(R"(name: "b.proto" package: "p")") + kNames +
                                R"(message_type { name: "M" })");

  EXPECT_TRUE(registry.Check(clashing_b).has_value());
  // E, EV and X are entered before M clashes, so this call has to take them out again. The entry
  // for p belongs to a.proto and stays.
  const auto clash = registry.Register(clashing_b);
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->text, R"(proto: file "b.proto" has a name conflict over p.M)");

  // Neither Check nor the failed Register left any of b's names behind.
  EXPECT_EQ(registry.Check(b), std::nullopt);
  EXPECT_EQ(registry.Register(b), std::nullopt);
  // Even the same descriptor clashes with itself: p passes as a shared package, then p.E is
  // already taken.
  const auto again = registry.Register(b);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->text, R"(proto: file "b.proto" has a name conflict over p.E)");
}

}  // namespace
}  // namespace plugin
