#include "sysml.model/types/literals.hpp"

#include "sysml.model/generated_document.hpp"
#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {

LiteralString::LiteralString(GeneratedDocument& document, Types kind) noexcept
    : LiteralExpression(document, kind), value_(document.memory_resource()) {}

void LiteralString::set_value(std::string_view value) {
  detail::check_writable(*this);
  value_.assign(value);
}
void LiteralRational::set_value(double value) noexcept {
  detail::check_writable(*this);
  value_ = value;
}
void LiteralInteger::set_value(std::uint64_t value) noexcept {
  detail::check_writable(*this);
  value_ = value;
}
void LiteralBoolean::set_value(bool value) noexcept {
  detail::check_writable(*this);
  value_ = value;
}

// A released literal holds the value of a fresh one: revival in place
// (GeneratedDocument::vreuse) keeps the object.
void LiteralString::do_reset() {
  value_.clear();
  LiteralExpression::do_reset();
}
void LiteralRational::do_reset() {
  value_ = 0.0;
  LiteralExpression::do_reset();
}
void LiteralInteger::do_reset() {
  value_ = 0;
  LiteralExpression::do_reset();
}
void LiteralBoolean::do_reset() {
  value_ = false;
  LiteralExpression::do_reset();
}

}  // namespace vorlan::sysml
