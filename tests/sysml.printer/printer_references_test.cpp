// References: as parsed, and synthetic ones written by the default hook.
#include <gtest/gtest.h>

#include "print_support.hpp"
#include "sysml.model/references.hpp"

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterReferences, ParsedReferencesAreRequoted) {
  conf::Format keep;
  keep.strip_unnecessary_quotes = false;
  EXPECT_EQ(print_text("alias X for 'A'::B;", sysml), "alias X for A::B;\n");
  EXPECT_EQ(print_text("alias X for 'A'::B;", sysml, keep), "alias X for 'A'::B;\n");
  EXPECT_EQ(print_text("alias X for A::'part';", sysml), "alias X for A::'part';\n");
  EXPECT_EQ(print_text("alias X for A::'part';", kerml), "alias X for A::part;\n");
  EXPECT_EQ(print_text("alias X for $::A::B;", sysml), "alias X for $::A::B;\n");
}

// The membership of the alias named `name` directly in `owner`.
Membership& alias_named(const Element& owner, std::string_view name) {
  for (const Element* child : static_cast<const Namespace&>(owner).children_list().relationships()) {
    if (child->type_id() == Types::Membership && child->name() == name) {
      return const_cast<Membership&>(static_cast<const Membership&>(*child));
    }
  }
  throw std::runtime_error("no such alias");
}

const Element& package_at(const Element& root, std::initializer_list<std::string_view> path) {
  const Element* current = &root;
  for (const std::string_view name : path) {
    const Element* next = nullptr;
    for (const Element* child : static_cast<const Namespace*>(current)->children_list().relationships()) {
      if (child->type_id() != Types::OwningMembership) continue;
      const Element* member = static_cast<const OwningMembership*>(child)->owned_member_element();
      if (member != nullptr && member->name() == name) next = member;
    }
    if (next == nullptr) throw std::runtime_error("no such package");
    current = next;
  }
  return *current;
}

void retarget(Relationship& relationship, const Element& target) {
  const ReferenceResult result =
      apply_reference_to(relationship, const_cast<Element&>(target),
                         ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target, NameID::Regular, false}},
                         true);
  ASSERT_TRUE(result.has_value());
}

TEST(PrinterReferences, RetargetedReferencesAreShortenedFromTheirPlace) {
  const BuiltText built = build_text_for_printing(
      "package P {\n"
      "    package A { package X; }\n"
      "    package B { alias Y for Z; }\n"
      "    alias S for Z;\n"
      "}\n"
      "package Top { package Inner; }\n"
      "package Q {\n"
      "    package Top;\n"
      "    alias W for Z;\n"
      "    alias V for //* kept */ Z;\n"
      "}\n",
      sysml);
  ASSERT_TRUE(built.diagnostics.empty());
  const Element& root = built.root();
  retarget(alias_named(package_at(root, {"P", "B"}), "Y"), package_at(root, {"P", "A", "X"}));
  retarget(alias_named(package_at(root, {"P"}), "S"), package_at(root, {"P", "A"}));
  retarget(alias_named(package_at(root, {"Q"}), "W"), package_at(root, {"Top", "Inner"}));
  retarget(alias_named(package_at(root, {"Q"}), "V"), package_at(root, {"Q", "Top"}));
  ModelPrinter printer = ModelPrinter::sysml();
  EXPECT_EQ(print_with(root, printer),
            "package P {\n"
            "    package A { package X; }\n"
            "    package B { alias Y for A::X; }\n"
            "    alias S for A;\n"
            "} // package P\n"
            "package Top { package Inner; }\n"
            "package Q {\n"
            "    package Top;\n"
            "    alias W for $::Top::Inner;\n"
            "    alias V for //* kept */ Top;\n"
            "} // package Q");
}

TEST(PrinterReferences, AnImportOfAnotherDocumentShortensTheName) {
  const BuiltText library = build_text_for_printing("package Lib { package Item; }", sysml);
  const BuiltText user = build_text_for_printing("package User { import Lib::*; alias I for Z; }", sysml);
  const Element& user_package = package_at(user.root(), {"User"});
  const auto& children = static_cast<const Namespace&>(user_package).children_list().relationships();
  retarget(const_cast<Relationship&>(static_cast<const Relationship&>(*children[0])), package_at(library.root(), {"Lib"}));
  retarget(alias_named(user_package, "I"), package_at(library.root(), {"Lib", "Item"}));
  ModelPrinter printer = ModelPrinter::sysml();
  EXPECT_EQ(print_with(user.root(), printer), "package User { private import Lib::*; alias I for Item; }");
}

TEST(PrinterReferences, FailuresOfSyntheticReferences) {
  const BuiltText built = build_text_for_printing("package { package X; }\npackage P { alias A for Z; }", sysml);
  const Element& anonymous = *static_cast<const OwningMembership*>(
                                  static_cast<const Namespace&>(built.root()).children_list().relationships()[0])
                                  ->owned_member_element();
  const Element& x = package_at(anonymous, {"X"});
  retarget(alias_named(package_at(built.root(), {"P"}), "A"), x);
  ModelPrinter printer = ModelPrinter::sysml();
  EXPECT_EQ(print_with(built.root(), printer),
            "error: Cannot print reference to (anonymous Package)::X: no path found because one of its ancestors is unnamed, on line: 2, "
            "character: 13");
  // Without a hook, a synthetic reference cannot be written.
  printer.set_reference_printer(nullptr);
  EXPECT_THROW((void)print_to_string(built.root(), printer, {}), std::bad_optional_access);
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
