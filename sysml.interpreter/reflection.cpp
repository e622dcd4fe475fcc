#include "sysml.interpreter/reflection.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "core/contract.hpp"
#include "sysml.interpreter/reflection_tables.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml::vm::detail {

namespace {

// The first block lives inside the resource; further blocks come from the
// default resource only if the tables outgrow it.
constexpr std::size_t first_block = 73'216;

class StaticResource final : public std::pmr::memory_resource {
 public:
  StaticResource() : monotonic_(buffer_, first_block, std::pmr::get_default_resource()) {}

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    return monotonic_.allocate(bytes, alignment);
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    monotonic_.deallocate(p, bytes, alignment);
  }
  [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource&) const noexcept override { return false; }

  alignas(std::max_align_t) std::byte buffer_[first_block];
  std::pmr::monotonic_buffer_resource monotonic_;
};

struct Tables {
  std::array<const PropertyTable*, kind_count> entries{};
};

const Tables& tables() noexcept {
  // Immortal: built once under the static's initialisation and never
  // destroyed. An exception while building ends the process (noexcept).
  static const Tables* const built = [] {
    auto* t = new Tables();
    generated::fill_property_tables(t->entries);
    for (const PropertyTable* table : t->entries) VORLAN_PRECONDITION(table != nullptr);
    return t;
  }();
  return *built;
}

}  // namespace

std::pmr::memory_resource& unsafe_refl_resource() {
  // Never destroyed: the tables it holds are immortal too.
  static StaticResource* const resource = new StaticResource();
  return *resource;
}

const PropertyTable& make_property_table(std::initializer_list<PropertyRow> rows) {
  std::pmr::polymorphic_allocator<std::pair<const StringID, PropertyAccessor>> allocator(&unsafe_refl_resource());
  auto* table = new PropertyTable(0, boost::hash<StringID>(), std::equal_to<>(), allocator);
  for (const PropertyRow& row : rows) table->emplace(row.name, row.accessor);  // a repeated name keeps the first
  return *table;
}

const PropertyTable& empty_property_table() {
  static const PropertyTable& table = make_property_table({});
  return table;
}

std::span<const PropertyTable* const, kind_count> property_tables() noexcept {
  return std::span<const PropertyTable* const, kind_count>(tables().entries);
}

const PropertyTable& kind_property_table(Types kind) noexcept {
  const auto index = static_cast<std::size_t>(kind);
  VORLAN_PRECONDITION(index < kind_count);
  return *tables().entries[index];
}

std::optional<ReflectedProperty> reflected_property(const Feature& feature) noexcept {
  const Element& element = feature;
  if (element.generated_document().document_tier() != DocumentTier::StandardLibrary) return std::nullopt;
  const Element* owner = element.owner();
  if (owner == nullptr) return std::nullopt;
  const std::optional<StringID> name = element.name();
  if (!name || name->view().empty()) return std::nullopt;
  const std::optional<StringID> owner_name = owner->name();
  if (!owner_name) return std::nullopt;
  const std::optional<Types> kind = type_from_name(owner_name->view());
  if (!kind) return std::nullopt;
  return ReflectedProperty{*kind, *name};
}

PropertyAccessor find_property_accessor(const ReflectedProperty& property) noexcept {
  const PropertyTable& table = kind_property_table(property.kind);
  const auto it = table.find(property.name);
  return it == table.end() ? nullptr : it->second;
}

PropertyAccessor find_reflected_accessor(const Feature& feature) noexcept {
  const auto property = reflected_property(feature);
  return property ? find_property_accessor(*property) : nullptr;
}

Error reflection_kind_error(Types owner, Types element) {
  return Error{"type-error",
               fmt::format("Cannot use {} reflection on an incompatible {} type", type_name(owner), type_name(element))};
}

std::span<const ReflectionRow> reflection_rows() noexcept { return generated::reflection_rows(); }

}  // namespace vorlan::sysml::vm::detail
