#include "sysml.interpreter/script.hpp"

#include "core/contract.hpp"
#include "core/process.hpp"

namespace vorlan::sysml::vm {

Script::Script() : Script(std::pmr::get_default_resource()) {}

Script::Script(std::pmr::memory_resource* resource)
    : code_{std::pmr::vector<std::byte>(resource)}, constants_(resource), version_(&vorlan::detail::program_version()) {
  VORLAN_PRECONDITION(resource != nullptr);
}

Script::Script(std::pmr::memory_resource* resource, Ref<SysMLDocument> document) : Script(resource) {
  document_ = std::move(document);
}

Script::Script(std::pmr::memory_resource* resource, const SysMLDocument* document) : Script(resource) {
  if (document != nullptr) set_document(*document);
}

Script::Script(Script&& other) noexcept
    : code_(std::move(other.code_)),
      constants_(std::move(other.constants_)),
      functions_(std::move(other.functions_)),
      document_(std::move(other.document_)),
      owns_version_(std::exchange(other.owns_version_, false)),
      version_(other.version_) {}

Script& Script::operator=(Script&& other) noexcept {
  if (this == &other) return *this;
  if (owns_version_) delete version_;
  code_ = std::move(other.code_);
  constants_ = std::move(other.constants_);
  functions_ = std::move(other.functions_);
  document_ = std::move(other.document_);
  owns_version_ = std::exchange(other.owns_version_, false);
  version_ = other.version_;
  return *this;
}

Script::~Script() {
  if (owns_version_) delete version_;
}

void Script::set_document(const SysMLDocument& document) {
  if (document_) return;
  document_ = Ref<SysMLDocument>(const_cast<SysMLDocument&>(document));
}

const Script::Function* Script::function_of(NodeRef<const Element> element) const {
  const auto found = functions_.find(element);
  return found == functions_.end() ? nullptr : &found->second;
}

std::optional<Frame> Script::find(NodeRef<const Element> element) const {
  const auto found = functions_.find(element);
  if (found == functions_.end()) return std::nullopt;
  ByteCodeCursor cursor(code_.code_);
  const bool inside = cursor.jump_to(found->second.instruction_pointer).has_value();
  VORLAN_POSTCONDITION(inside);
  return Frame{cursor, element, 0};
}

}  // namespace vorlan::sysml::vm
