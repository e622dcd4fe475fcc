#include "sysml.model/sexp.hpp"

#include <fmt/format.h>

#include "core/tl_cache.hpp"
#include "sysml.model/dfs_walker.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"

namespace vorlan::sysml {

namespace {

// The relationships whose target a dump may print: every relationship
// except Dependency and the owning memberships (whose member is printed as
// their child).
constexpr KindSet reference_relationships =
    class_kinds::Relationship - class_kinds::Dependency - class_kinds::OwningMembership;
static_assert(reference_relationships.count() == 26);

// The per-thread walker: a pool for the frame stack and children lists, kept
// with its memory between dumps.
struct SexpWalker {
  std::pmr::unsynchronized_pool_resource pool;
  DfsWalker<Const> dfs{&pool};

  void clear() noexcept { dfs.clear(); }
};

template <typename String>
class SexpBuilder {
 public:
  SexpBuilder(String& out, SexpOptions options) noexcept : out_(out), options_(options) {}

  void open_element(const Element& element, std::size_t depth) {
    if (options_.indent != 0) {
      if (!out_.empty()) out_.push_back('\n');
      out_.append(depth * options_.indent, ' ');
    } else if (depth != 0) {
      out_.push_back(' ');
    }
    out_.push_back('(');
    out_.append(type_name(element.type_id()));
    if (const auto short_name = element.short_name()) {
      out_.append(" <");
      out_.append(short_name->view());
      out_.push_back('>');
    }
    if (const auto name = element.name()) {
      out_.push_back(' ');
      out_.append(name->view());
    }
    if (options_.print_references && reference_relationships.contains(element.type_id())) {
      const Element* target = static_cast<const Relationship&>(element).target();
      if (target != nullptr && !is_placeholder(*target) && target->parent_element() != &element) {
        location_.clear();
        format_element_path(location_, *target);
        out_.append(" to ");
        out_.append(location_.data(), location_.size());
      }
    }
  }

  void close_element() { out_.push_back(')'); }

 private:
  String& out_;
  SexpOptions options_;
  fmt::memory_buffer location_;
};

template <typename String>
void dump(const Element& root, SexpOptions options, String& out) {
  // The borrowed walker is cleared when the handle goes, exceptions included.
  const Borrowed<SexpWalker> walker = TLCache<SexpWalker>::borrow();
  walker->dfs.include_implicit = options.include_implicit;
  SexpBuilder<String> builder(out, options);
  walker->dfs.walk(
      DfsWalker<Const>::Ref(NodeRef<const Element>(root)),
      [&](DfsWalker<Const>::Ref element, std::size_t depth) {
        builder.open_element(*element, depth);
        return true;
      },
      [&](DfsWalker<Const>::Ref) { builder.close_element(); });
}

}  // namespace

std::string sexp(const Element& root, SexpOptions options) {
  std::string out;
  dump(root, options, out);
  return out;
}

std::pmr::string sexp(const Element& root, SexpOptions options, std::pmr::memory_resource* resource) {
  std::pmr::string out(resource);
  dump(root, options, out);
  return out;
}

}  // namespace vorlan::sysml
