#include "sysml.stdlib/cached.hpp"

#include <utility>

#include "core/contract.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml::stdlib {
namespace {

// Kind sets of the entries.
constexpr KindSet metaclass_kinds{Types::Metaclass, Types::MetadataDefinition};
constexpr KindSet function_kinds{Types::Function, Types::Predicate};

constexpr auto make_metaclass_names() {
  std::array<std::array<std::string_view, 3>, kind_count> names{};
  for (std::size_t k = 0; k < kind_count; ++k) {
    const std::string_view full = kind_traits(static_cast<Types>(k)).library_name;  // "KerML::Core::Type"
    const std::size_t first = full.find("::");
    const std::size_t second = full.find("::", first + 2);
    names[k] = {full.substr(0, first), full.substr(first + 2, second - first - 2), full.substr(second + 2)};
  }
  return names;
}
constexpr auto metaclass_names = make_metaclass_names();
static_assert(metaclass_names[0][2] == "Element" && metaclass_names[174][1] == "Core");

// The package of each operator's function.
constexpr std::string_view control = "ControlFunctions";
constexpr std::string_view data = "DataFunctions";
constexpr std::string_view base = "BaseFunctions";
constexpr std::array<std::string_view, operator_count> operator_packages{
    control, control, control, control,                          // if ?? implies or
    data,    data,                                                // | xor
    control,                                                      // and
    data,                                                         // &
    base,    base,    base,    base,    base, base, base, base, base, base,  // == ... meta
    data,    data,    data,    data,    data, data, data, data, data, data, data, data, data, data,  // < ... not
    base,    base,    base,    base,                              // all [ , #
    control, control, control,                                    // . collect .?
};
constexpr auto make_operator_names() {
  std::array<std::array<std::string_view, 2>, operator_count> names{};
  for (std::size_t i = 0; i < operator_count; ++i) {
    const auto op = static_cast<Operator>(i);
    names[i] = {operator_packages[i], op == Operator::Select ? std::string_view("select") : operator_text(op)};
  }
  return names;
}
constexpr auto operator_names = make_operator_names();

void hold(const Element& element) noexcept { element.document_ref().add_ref(); }
void drop(const Element& element) noexcept { vorlan::detail::release_ref(&element.document_ref()); }

// Finds one entry: empty clears the flag; a result of another class is a
// contract failure ("Cannot cast {} to any of {}").
template <typename... Ts>
OptionalNodeRef<Ts...> find_entry(Lookup lookup, QualifiedNameView name, const KindSet& kinds, bool& complete) {
  const OptionalNodeRef<Element> found = lookup(name, kinds);
  if (!found) {
    complete = false;
    return {};
  }
  const NodeRef<Ts...> entry = found->template cast_any<Ts...>();
  hold(*found);
  return OptionalNodeRef<Ts...>(entry);
}

// The member element of a membership found in a name index, or null.
Element* member_of(const MemberNameMap& index, const StringID& name) {
  const auto it = index.find(name);
  if (it == index.end()) return nullptr;
  auto& membership = static_cast<Element&>(*it->second);
  if (!membership.is<Membership>()) return nullptr;
  return static_cast<Membership&>(membership).member_element_mut_unchecked();
}

}  // namespace

#define VORLAN_STDLIB_DEFINE_NAME(accessor, cls, ...)                   \
  QualifiedNameView accessor##_qualified_name() noexcept {              \
    static constexpr std::string_view segments[] = {__VA_ARGS__};       \
    return segments;                                                    \
  }
VORLAN_STDLIB_NAMED_ENTRIES(VORLAN_STDLIB_DEFINE_NAME)
#undef VORLAN_STDLIB_DEFINE_NAME
#define VORLAN_STDLIB_DEFINE_TYPE_NAME(stem, E, cls, ...)               \
  QualifiedNameView stem##_type_qualified_name() noexcept {             \
    static constexpr std::string_view segments[] = {__VA_ARGS__};       \
    return segments;                                                    \
  }
VORLAN_STDLIB_LITERAL_GROUPS(VORLAN_STDLIB_DEFINE_TYPE_NAME)
#undef VORLAN_STDLIB_DEFINE_TYPE_NAME

std::span<const std::array<std::string_view, 3>> metaclass_qualified_names() noexcept { return metaclass_names; }

QualifiedNameView operator_function_qualified_name(Operator op) noexcept {
  const auto i = static_cast<std::size_t>(op);
  return i < operator_names.size() ? QualifiedNameView(operator_names[i]) : QualifiedNameView();
}

OptionalNodeRef<Element> lookup_in_index(const StaticIndex<SysMLTraits>& index, QualifiedNameView name,
                                         const KindSet& kinds) {
  VORLAN_PRECONDITION(!name.empty());
  const auto symbol = index.first(StringID(name.front()));
  if (!symbol) return {};
  auto& node = static_cast<Element&>(*symbol->node);
  Element* current = node.cast<Membership>()->member_element_mut_unchecked();
  for (const std::string_view segment : name.subspan(1)) {
    if (current == nullptr || !current->is<Namespace>()) return {};
    const MemberNameMap* members = static_cast<const Namespace&>(*current).name_index();
    if (members == nullptr) return {};
    current = member_of(*members, StringID(segment));
  }
  if (current == nullptr || !kinds.contains(current->type_id())) return {};
  return OptionalNodeRef<Element>(current);
}

template <typename F>
void Cached::for_each_entry(F&& f) {
  for (Element*& e : named_) {
    OptionalNodeRef<Element> ref(e);
    f(ref);
    e = ref.get_ptr();
  }
  for (auto& e : metaclasses_) f(e);
  for (auto& e : supertypes_) f(e);
  for (auto& e : operators_) f(e);
#define VORLAN_STDLIB_EACH(stem, ...) \
  for (auto& e : stem##s_) f(e);
  VORLAN_STDLIB_LITERAL_GROUPS(VORLAN_STDLIB_EACH)
#undef VORLAN_STDLIB_EACH
}

Cached::~Cached() {
  for_each_entry([](auto& entry) {
    if (entry) drop(*entry);
  });
}

std::size_t Cached::entry_count() const noexcept {
  std::size_t n = 0;
  const_cast<Cached*>(this)->for_each_entry([&](auto& entry) { n += entry.has_value(); });
  return n;
}

std::size_t Cached::invalidate(const BasicDocument& document) {
  std::size_t emptied = 0;
  for_each_entry([&](auto& entry) {
    if (entry && &entry->document_ref() == &document) {
      drop(*entry);
      entry = {};
      ++emptied;
    }
  });
  if (emptied != 0) complete_ = false;
  return emptied;
}

bool Cached::update(const StaticIndex<SysMLTraits>& index) {
  auto lookup = [&](QualifiedNameView name, const KindSet& kinds) { return lookup_in_index(index, name, kinds); };
  return update(Lookup::of(lookup));
}

bool Cached::update(Lookup lookup) {
  if (complete_) return true;
  bool complete = true;
#define VORLAN_STDLIB_FIND(accessor, cls, ...)                                                             \
  if (named_[NamedIndex::accessor] == nullptr) {                                                           \
    named_[NamedIndex::accessor] =                                                                         \
        find_entry<cls>(lookup, accessor##_qualified_name(), class_kinds::cls, complete).get_ptr();        \
  }
  VORLAN_STDLIB_NAMED_ENTRIES(VORLAN_STDLIB_FIND)
#undef VORLAN_STDLIB_FIND
  for (std::size_t k = 0; k < kind_count; ++k) {
    if (!metaclasses_[k]) {
      metaclasses_[k] = find_entry<Metaclass, MetadataDefinition>(lookup, metaclass_names[k], metaclass_kinds, complete);
    }
  }
  const auto names = implicit_supertype_qualified_names();
  for (std::size_t v = 0; v < implicit_supertype_count; ++v) {
    if (!supertypes_[v]) supertypes_[v] = find_entry<Type>(lookup, names[v], class_kinds::Type, complete);
  }
  for (std::size_t i = 0; i < operator_count; ++i) {
    if (!operators_[i]) operators_[i] = find_entry<Function>(lookup, operator_names[i], function_kinds, complete);
  }
  // Literal groups: the enumeration type, then its members by name.
  const auto find_literals = [&]<typename E, typename T, std::size_t N>(std::array<OptionalNodeRef<T>, N>& entries,
                                                                        QualifiedNameView type_name,
                                                                        const KindSet& member_kinds) {
    if (std::ranges::all_of(entries, [](const auto& e) { return e.has_value(); })) return;
    const OptionalNodeRef<Element> type = lookup(type_name, class_kinds::Type);
    if (!type) {
      complete = false;
      return;
    }
    const MemberNameMap* members = type->template cast<Type>()->name_index();
    if (members == nullptr) return;
    for (std::size_t i = 0; i < N; ++i) {
      if (entries[i]) continue;
      const StringID literal(EnumTexts<E>::names[i]);
      if (!members->contains(literal)) continue;
      Element* member = member_of(*members, literal);
      if (member == nullptr || !member_kinds.contains(member->type_id())) {
        complete = false;
        continue;
      }
      hold(*member);
      entries[i] = OptionalNodeRef<T>(static_cast<T*>(member));
    }
  };
#define VORLAN_STDLIB_FIND_LITERALS(stem, E, cls, ...) \
  find_literals.template operator()<E>(stem##s_, stem##_type_qualified_name(), class_kinds::cls);
  VORLAN_STDLIB_LITERAL_GROUPS(VORLAN_STDLIB_FIND_LITERALS)
#undef VORLAN_STDLIB_FIND_LITERALS
  complete_ = complete;
  return complete;
}

Cached::MetaclassRef Cached::metaclass(Types kind) const noexcept {
  VORLAN_PRECONDITION(std::to_underlying(kind) < metaclasses_.size());
  return metaclasses_[std::to_underlying(kind)];
}

std::optional<Cached::MetaclassRef> Cached::metaclass_checked(std::uint64_t kind) const noexcept {
  if (kind >= metaclasses_.size()) return std::nullopt;
  return metaclasses_[kind];
}

OptionalNodeRef<Type> Cached::implicit_supertype_for(Types type, ImplicitSpecializationKind kind) const noexcept {
  const auto value = stdlib::implicit_supertype_for(type, kind);
  return value ? supertypes_[std::to_underlying(*value)] : OptionalNodeRef<Type>();
}

std::optional<OptionalNodeRef<Type>> Cached::implicit_supertype_for_checked(std::uint64_t type,
                                                                            std::uint64_t kind) const noexcept {
  const auto value = stdlib::implicit_supertype_for_checked(type, kind);
  if (!value) return std::nullopt;
  return *value ? supertypes_[std::to_underlying(**value)] : OptionalNodeRef<Type>();
}

OptionalNodeRef<Function> Cached::operator_function_for(Operator op) const noexcept {
  VORLAN_PRECONDITION(std::to_underlying(op) < operators_.size());
  return operators_[std::to_underlying(op)];
}

std::optional<OptionalNodeRef<Function>> Cached::operator_function_for_checked(std::uint64_t op) const noexcept {
  if (op >= operators_.size()) return std::nullopt;
  return operators_[op];
}

SharedCache::SharedCache() : subscription_(this, &SharedCache::on_model_release) {}

void SharedCache::on_model_release(void* self, BasicDocument& document) noexcept {
  (void)static_cast<SharedCache*>(self)->write()->invalidate(document);
}

}  // namespace vorlan::sysml::stdlib
