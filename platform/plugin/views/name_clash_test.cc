/*
 * Checks which clash FirstNameClash reports, and its exact wording, against files written as
 * text-format FileDescriptorProtos. Earlier files are built into one pool, while the file to check
 * is built in an overlay of that pool, so it builds even where its names repeat earlier ones.
 * Checking a text adds nothing to the earlier pool, so a test can check a file first and add it
 * afterwards.
 */
#include "platform/plugin/views/name_clash.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include "tests/support/named_case.h"

namespace plugin {
namespace {

using google::protobuf::DescriptorPool;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;

FileDescriptorProto Proto(const std::string& text) {
  FileDescriptorProto proto;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &proto)) << text;
  return proto;
}

// Builds the earlier files into one pool, and each file to check alone over
// an overlay of it, where the file's own names hide the earlier ones.
class NameClashTest : public testing::Test {
 protected:
  // Builds the file into the pool; false when the pool refuses it.
  bool AddEarlier(const std::string& text) { return earlier_.BuildFile(Proto(text)) != nullptr; }

  // Uses a fresh overlay for each call, so files checked one after another meet only the names in
  // earlier_, not each other's. The returned reference stays valid as long as the fixture, because
  // overlays_ keeps the pool.
  const FileDescriptor& Alone(const std::string& text) {
    auto& overlay = overlays_.emplace_back(std::make_unique<DescriptorPool>(&earlier_));
    const FileDescriptor* file = overlay->BuildFile(Proto(text));
    EXPECT_NE(file, nullptr) << text;
    return *file;
  }

  // Reduces the status to its text, so that a test can compare it with a string, or with
  // std::nullopt for no clash.
  std::optional<std::string> ClashText(const std::string& text) {
    const auto clash = FirstNameClash(earlier_, Alone(text));
    if (!clash) return std::nullopt;
    return clash->text;
  }

  // Must be declared before overlays_: members are destroyed in reverse order, so the overlays go
  // before the pool they point to.
  DescriptorPool earlier_;
  // Held by pointer because a DescriptorPool cannot be moved when the vector grows.
  std::vector<std::unique_ptr<DescriptorPool>> overlays_;
};

TEST_F(NameClashTest, SharesPackagesButNoDeclaration) {
  ASSERT_TRUE(AddEarlier(R"(name: "a.proto" package: "p.q" message_type { name: "M" })"));
  EXPECT_EQ(ClashText(R"(name: "b.proto" package: "p" message_type { name: "N" })"), std::nullopt);
  ASSERT_TRUE(AddEarlier(R"(name: "b.proto" package: "p" message_type { name: "N" })"));
  EXPECT_EQ(ClashText(R"(name: "c.proto" package: "p.q.r")"), std::nullopt);
  ASSERT_TRUE(AddEarlier(R"(name: "c.proto" package: "p.q.r")"));

  // p.q.M.x is unknown to the earlier files, so the lookup drops the last part and finds p.q.M,
  // the message of a.proto. The error names that part, not the whole package.
  EXPECT_EQ(ClashText(R"(name: "d.proto" package: "p.q.M.x")"),
            R"(proto: file "d.proto" has a package name conflict over p.q.M)");
}

TEST_F(NameClashTest, RefusedFileLeavesNoNameBehind) {
  ASSERT_TRUE(AddEarlier(R"(name: "a.proto" package: "p" message_type { name: "M" })"));
  // Leaves out the file name and package, so that both versions of b.proto can share these names.
  // The range of X covers 1 but not 2, and ext needs number 1 to lie in it.
  constexpr char kNames[] = R"(
      message_type { name: "X" extension_range { start: 1 end: 2 } }
      enum_type { name: "E" value { name: "EV" number: 0 } }
      service { name: "S" }
      extension { name: "ext" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 extendee: ".p.X" })";
  const std::string b = std::string(R"(name: "b.proto" package: "p")") + kNames;
  // The text adds another message_type entry after X, so E, EV and X are all looked up before M
  // clashes.
  const std::string clashing_b = b + R"(message_type { name: "M" })";

  EXPECT_EQ(ClashText(clashing_b), R"(proto: file "b.proto" has a name conflict over p.M)");
  EXPECT_FALSE(AddEarlier(clashing_b));

  // Neither the lookup nor the refused file left any of b's names behind.
  EXPECT_EQ(ClashText(b), std::nullopt);
  ASSERT_TRUE(AddEarlier(b));
  // The package p is shared and passes. Enums are looked up before messages, so p.E is reported
  // although X is written first.
  EXPECT_EQ(ClashText(b), R"(proto: file "b.proto" has a name conflict over p.E)");
}

struct ClashCase : testsupport::NamedCase {
  std::string earlier;
  std::string file;
  // The whole expected text, or std::nullopt when the file must not clash.
  std::optional<std::string> clash;
};

// Adds only the parameter interface, because NameClashTest already derives from testing::Test.
class FirstNameClashTest : public NameClashTest, public testing::WithParamInterface<ClashCase> {};

TEST_P(FirstNameClashTest, NamesTheFirstClashInOrder) {
  ASSERT_TRUE(AddEarlier(GetParam().earlier));
  EXPECT_EQ(ClashText(GetParam().file), GetParam().clash);
}

// Earlier files that declare one name of every kind that counts and of every
// kind that does not.
constexpr char kEarlier[] = R"(name: "e.proto" package: "p"
    message_type { name: "M"
      field { name: "f" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 oneof_index: 0 }
      oneof_decl { name: "o" }
      nested_type { name: "Inner" }
      extension_range { start: 10 end: 20 }
      extension { name: "nested_ext" number: 11 label: LABEL_OPTIONAL type: TYPE_INT32
                  extendee: ".p.M" } }
    enum_type { name: "E" value { name: "V" number: 0 } }
    service { name: "S" method { name: "Get" input_type: ".p.M" output_type: ".p.M" } }
    extension { name: "ext" number: 10 label: LABEL_OPTIONAL type: TYPE_INT32 extendee: ".p.M" })";

// Where order matters, a case holds several clashes and expects the first one looked up. In
// EnumsBeforeMessages, message S is written first, yet the enum value p.E is reported. For names
// that do not count, the lookup moves on to a shorter part: p.M.f.x is unknown, p.M.f is a field,
// so p.M is reported. An enum value is named beside its enum, not inside it, so V of p.E is p.V.
// Without a package, message M is just M and does not meet p.M.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstNameClashTest,
    testing::Values(
        ClashCase{{"FieldDoesNotCount"},
                  kEarlier,
                  R"(name: "x.proto" package: "p.M.f.x")",
                  R"(proto: file "x.proto" has a package name conflict over p.M)"},
        ClashCase{{"OneofDoesNotCount"},
                  kEarlier,
                  R"(name: "x.proto" package: "p.M.o")",
                  R"(proto: file "x.proto" has a package name conflict over p.M)"},
        ClashCase{{"MethodDoesNotCount"},
                  kEarlier,
                  R"(name: "x.proto" package: "p.S.Get")",
                  R"(proto: file "x.proto" has a package name conflict over p.S)"},
        ClashCase{{"NestedMessage"},
                  kEarlier,
                  R"(name: "x.proto" package: "p.M.Inner")",
                  R"(proto: file "x.proto" has a package name conflict over p.M.Inner)"},
        ClashCase{{"NestedExtensionCounts"},
                  kEarlier,
                  R"(name: "x.proto" package: "p.M.nested_ext.x")",
                  R"(proto: file "x.proto" has a package name conflict over p.M.nested_ext)"},
        ClashCase{{"EnumValueInTheEnumsScope"},
                  kEarlier,
                  R"(name: "x.proto" package: "p" message_type { name: "V" })",
                  R"(proto: file "x.proto" has a name conflict over p.V)"},
        ClashCase{
            {"TopLevelExtension"},
            kEarlier,
            R"(name: "x.proto" package: "p" enum_type { name: "ext" value { name: "Z" number: 0 } })",
            R"(proto: file "x.proto" has a name conflict over p.ext)"},
        ClashCase{{"DeclarationOverPackage"},
                  kEarlier,
                  R"(name: "x.proto" message_type { name: "p" })",
                  R"(proto: file "x.proto" has a name conflict over p)"},
        ClashCase{{"PackageBeforeDeclarations"},
                  kEarlier,
                  R"(name: "x.proto" package: "p.E" message_type { name: "M" })",
                  R"(proto: file "x.proto" has a package name conflict over p.E)"},
        ClashCase{{"LongestPartOfThePackageFirst"},
                  kEarlier,
                  R"(name: "x.proto" package: "p.M.Inner.deep")",
                  R"(proto: file "x.proto" has a package name conflict over p.M.Inner)"},
        ClashCase{{"EnumsBeforeMessages"},
                  kEarlier,
                  R"(name: "x.proto" package: "p" message_type { name: "S" }
                     enum_type { name: "Other" value { name: "E" number: 0 } })",
                  R"(proto: file "x.proto" has a name conflict over p.E)"},
        ClashCase{{"MessagesBeforeExtensionsAndServices"},
                  kEarlier,
                  R"(name: "x.proto" package: "p" service { name: "E" }
                     message_type { name: "N" extension_range { start: 1 end: 2 } }
                     extension { name: "M" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32
                                 extendee: ".p.N" }
                     message_type { name: "S" })",
                  R"(proto: file "x.proto" has a name conflict over p.S)"},
        ClashCase{{"ExtensionsBeforeServices"},
                  kEarlier,
                  R"(name: "x.proto" package: "p" service { name: "E" }
                     message_type { name: "N" extension_range { start: 1 end: 2 } }
                     extension { name: "M" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32
                                 extendee: ".p.N" })",
                  R"(proto: file "x.proto" has a name conflict over p.M)"},
        ClashCase{{"NoPackageNoClash"},
                  kEarlier,
                  R"(name: "x.proto" message_type { name: "M" })",
                  std::nullopt}),
    testsupport::kCaseName);

}  // namespace
}  // namespace plugin
