#include "sysml.ide/completion.hpp"

#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/json/object.hpp>
#include <fmt/format.h>

#include "basic_ide/features/syntax.hpp"
#include "basic_ide/resolve_data.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/reserved_words.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"
#include "sema/evaluator.hpp"
#include "sysml.ide/hover.hpp"
#include "sysml.ide/symbol_kinds.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/scopes.hpp"
#include "sysml.model/traits.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.parser/scope_at_node.hpp"

namespace vorlan::sysml::ide {

namespace {

using vorlan::ide::BasicCompletion;
using vorlan::ide::CompletionItemBuilder;
using vorlan::ide::CompletionResolution;

constexpr std::uint8_t public_visibility = static_cast<std::uint8_t>(VisibilityKind::Public);

const Element* as_element(const BasicAstNode* node) noexcept { return static_cast<const Element*>(node); }

/// A membership with a member element stands for that element.
const Element* standing_for(const Element* element) noexcept {
  if (element != nullptr && class_kinds::Membership.contains(element->type_id())) {
    if (const Element* member = static_cast<const Membership*>(element)->member_element(); member != nullptr) {
      return member;
    }
  }
  return element;
}

bool is_namespace(const Element* element) noexcept {
  return element != nullptr && class_kinds::Namespace.contains(element->type_id());
}

class SysMLCompletion final : public BasicCompletion {
 public:
  explicit SysMLCompletion(CompletionOptions options) : options_(std::move(options)) {}

 protected:
  /// Names also after a qualifier that error recovery left outside any
  /// rule (`Q::` with nothing after it yet).
  [[nodiscard]] bool expects_names(const Context& context) const override {
    if (BasicCompletion::expects_names(context)) return true;
    const std::string_view source = context.text->text();
    if (context.token_end > source.size() || context.token_start > context.token_end) return false;
    const std::string_view token = source.substr(context.token_start, context.token_end - context.token_start);
    return token.ends_with("::") || token.ends_with(".");
  }

  bool do_reference_completions(Collector& collector, std::stop_token stop) override {
    Walk walk(*this, collector, stop);
    return walk.run();
  }

  CompletionResolution do_resolve(const boost::json::value& data,
                                  std::span<const protocol::lsp::WorkspaceFolder> folders) override {
    CompletionResolution resolution;
    if (!data.is_object() || !options_.documents) return resolution;
    const std::optional<vorlan::ide::ResolveData> parsed = vorlan::ide::detail::parse_resolve_data(data.as_object());
    if (!parsed || !is_valid_kind(static_cast<Types>(parsed->type))) return resolution;
    const auto shared = options_.documents->get(parsed->url);
    if (!shared) return resolution;
    const auto guard = shared->try_lock_shared();
    if (!guard) return resolution;
    const BasicDocument* document = shared->unsafe_get().get();
    if (document == nullptr || document->model_type() != typeid(SysMLTraits)) return resolution;
    const auto& generated = static_cast<const GeneratedDocument&>(*document);
    const vorlan::BlockPosition position = vorlan::BlockPosition::unpack(parsed->index);
    const Element* element =
        generated.element_at(ElementPosition{static_cast<Types>(parsed->type), position.block, position.item});
    if (element == nullptr || element->is_released()) return resolution;
    if (std::optional<std::pmr::string> text = element_hover_text(*element, folders)) {
      protocol::lsp::MarkupContent content;
      content.kind = protocol::lsp::MarkupKind::Markdown;
      content.value = std::move(*text);
      resolution.documentation = std::move(content);
    }
    return resolution;
  }

 private:
  /// One request's name proposals.
  class Walk {
   public:
    Walk(SysMLCompletion& engine, Collector& collector, std::stop_token stop)
        : engine_(engine), collector_(collector), context_(collector.context()), stop_(std::move(stop)) {}

    bool run() {
      const BasicDocument& document = *context_.document;
      const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(document);
      if (!root) return true;
      if (engine_.cursor_) engine_.cursor_->reset(*root); else engine_.cursor_.emplace(*root);
      tree_sitter::TreeCursor& cursor = *engine_.cursor_;
      const std::string_view source = context_.text->text();
      const tree_sitter::Node leaf = context_.cursor->current_node();
      tree_sitter::Node token = leaf;
      if (leaf.symbol().value() == 1 && tree_sitter::previous_leaf(cursor, leaf, {.hint = *root})) {
        token = cursor.current_node();
      }
      const std::string_view token_text = token.text(source);

      const Namespace* first = nullptr;
      bool qualified = false;
      if (token_text.ends_with("::")) {
        if (tree_sitter::previous_leaf(cursor, token, {.hint = *root})) {
          const std::optional<NodeMapValue> value = document.find_syntax_node(cursor.current_node().id());

          if (value && value->segment()) {
            const ReferenceSegment* segment = document.segment_at(value->segment()->raw);
            if (segment != nullptr && segment->target != nullptr) {
              const Element* target = standing_for(as_element(segment->target));
              if (!is_namespace(target)) return true;  // members of a non-namespace: none
              first = static_cast<const Namespace*>(target);
              qualified = true;
            }
          }
        }
      } else if (token_text.ends_with(".")) {
        if (const std::optional<tree_sitter::Node> before = token.prev_sibling()) {
          const std::optional<NodeMapValue> value = document.find_syntax_node(before->id());
          const Element* element = value ? as_element(value->node()) : nullptr;
          if (element != nullptr && class_kinds::Relationship.contains(element->type_id())) {
            const Element* target = related_end(*element);
            if (is_namespace(target)) {
              first = static_cast<const Namespace*>(target);
              qualified = true;
            }
          }
        }
      }
      if (first == nullptr) {
        first = scope_at_syntax_node(document, leaf, cursor);
        // The element being written (and the relationship the cursor is
        // in) is not proposed for itself: everything from the context
        // element up to the first scope, that scope included.
        for (const Element* e = as_element(context_.element); e != nullptr; e = e->parent_element()) {
          context_chain_.push_back(e);
          if (e == first) break;
        }
      }
      min_visibility_ = qualified ? public_visibility : 0;

      for (const Namespace* scope = first; scope != nullptr;) {
        if (visit_scope(*scope)) return false;
        scope = qualified ? nullptr : enclosing_namespace(scope);
      }
      if (qualified || !engine_.options_.documents) return true;
      return global_phase();
    }

   private:
    /// Visits the members of one scope; true when the walk must stop.
    bool visit_scope(const Namespace& scope) {
      bool stopped = false;
      auto own = [&](const Element& membership, const Element& element) {
        if (consume(membership, element)) {
          stopped = true;
          return VisitAction::Stop;
        }
        return VisitAction::Continue;
      };
      std::span<Element* const> filters;
      auto imported = [&](const Element& membership, const Element& element) {
        if (!filters.empty() && engine_.options_.evaluator != nullptr) {
          const std::span<const Expression* const> conditions(
              reinterpret_cast<const Expression* const*>(filters.data()), filters.size());
          if (!engine_.options_.evaluator->evaluate_filter_conditions(element, conditions, engine_.options_.stdlib,
                                                                      nullptr)) {
            return VisitAction::Continue;
          }
        }
        return own(membership, element);
      };
      const filters::Always always;
      RelatedElementVisitor<const Membership, const Element, filters::Always, decltype(own)> own_visitor(own, always);
      RelatedElementVisitor<const Membership, const Element, filters::Always, decltype(imported)> import_visitor(
          imported, always);
      // Aliases first: their rows may carry no related element for the
      // walk, which then passes them over.
      const GenericRelatedElements& rows = scope.children_list();
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows.relationship_kinds()[i] != Types::Membership) continue;
        const Element* alias = rows.relationships()[i];
        const Element* target = alias != nullptr ? static_cast<const Membership&>(*alias).member_element() : nullptr;
        if (target == nullptr || !passes_visibility_filter(*alias, min_visibility_, true)) continue;
        if (consume(*alias, *target)) return true;
      }
      own_visitor.min_visibility = min_visibility_;
      const std::uint32_t mode = scope.members().mode;
      visit_related(scope, visit_mode::make(visit_mode::traversal(mode), visit_mode::inherited(mode)), own_visitor);
      if (stopped) return true;
      // Imports as name lookup follows them: after a qualifier only the
      // scope's public imports count.
      Namespace::ImportStream stream(scope, Namespace::ImportStream::collect_filters);
      while (const auto entry = stream.next()) {
        const Namespace::ImportStream::Node& node = entry->node;
        if (std::to_underlying(node.visibility) < min_visibility_) continue;
        filters = entry->filters;
        import_visitor.min_visibility = node.import_all ? 0 : public_visibility;
        Element* target = node.target;
        const Element* descend = nullptr;
        std::uint32_t descend_inherited = 0;
        if (class_kinds::Membership.contains(node.kind)) {
          (void)import_visitor.visit(std::span<Element* const>(&target, 1));
          if (node.recursive) {
            const Element* member = static_cast<const Membership&>(*target).member_element();
            if (is_namespace(member)) {
              descend = member;
              descend_inherited = 1;
            }
          }
        } else {
          (void)target->visit_children(import_visitor);
          if (node.recursive) {
            descend = target;
            descend_inherited = 2;
          }
        }
        if (stopped) return true;
        if (descend != nullptr) {
          visit_related(*descend, visit_mode::make(visit_mode::traversal(mode), descend_inherited), import_visitor);
          if (stopped) return true;
        }
      }
      return stopped;
    }

    /// One candidate of the scope walk; true to stop.
    bool consume(const Element& membership, const Element& element) {
      for (const Element* skipped : context_chain_) {
        if (&element == skipped || &membership == skipped) return false;
      }
      const BasicDocument* placeholders = detail::published_placeholder_document.load(std::memory_order_acquire);
      if (placeholders != nullptr && element.document_ptr() == placeholders) return false;
      count_ += add_candidate(membership, element, count_);
      if (count_ >= tested_ + 10) {
        if (stop_.stop_requested()) return true;
        tested_ = count_;
      }
      return engine_.options_.limit != 0 && count_ >= engine_.options_.limit;
    }

    /// Items for the element's name and short name; the number accepted.
    std::uint64_t add_candidate(const Element& membership, const Element& element, std::uint64_t sequence) {
      const Element& proposed = membership.type_id() == Types::Membership ? membership : element;
      std::string_view typed = context_.prefix;
      if (typed.starts_with('\'')) typed.remove_prefix(1);
      std::uint64_t accepted = 0;
      for (const std::optional<StringID>& name : {proposed.name(), proposed.short_name()}) {
        if (!name) continue;
        const std::string_view text = name->view();
        // Rejected names allocate nothing: the filter and the duplicate test
        // come before a builder is taken.
        if (collector_.seen(proposed, text) || !vorlan::ide::fuzzy_matches(text, typed)) continue;
        CompletionItemBuilder* builder = collector_.element_item(proposed, text);
        if (builder == nullptr) continue;
        quote_edit(*builder, *name, typed);
        builder->set_kind(completion_item_kind(proposed));
        char digits[24];
        const auto end = fmt::format_to_n(digits, sizeof digits, "{:04d}", sequence).out;
        builder->set_sort_text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        builder->set_data(make_completion_data(proposed));
        if (collector_.add(*builder)) ++accepted;
      }
      return accepted;
    }

    void quote_edit(CompletionItemBuilder& builder, const StringID& name, std::string_view typed) {
      const std::string_view source = context_.text->text();
      const std::string_view token =
          context_.token_end <= source.size() && context_.token_start <= context_.token_end
              ? source.substr(context_.token_start, context_.token_end - context_.token_start)
              : std::string_view();
      const bool quote_typed = context_.token_start < context_.offset && token.starts_with('\'');
      const bool needs_quotes = engine_.options_.kerml ? needs_quoting_kerml(name) : needs_quoting_sysml(name);
      if (!needs_quotes && !quote_typed) return;
      std::string text;
      const std::string_view plain = name.view();
      if (quote_typed && token.size() < 2) {
        text = fmt::format("{}'", plain);
      } else if (token.empty()) {
        text = fmt::format("'{}'", plain);
      } else if (token.ends_with('\'')) {
        text = quote_typed ? std::string(plain) : fmt::format("'{}", plain);
      } else {
        text = quote_typed ? fmt::format("{}'", plain) : fmt::format("'{}'", plain);
      }
      const protocol::Position at = context_.request.position;
      const std::uint64_t back = std::min<std::uint64_t>(at.character, typed.size());
      builder.set_text_edit(text, protocol::Range{{at.line, at.character - back}, at});
    }

    /// The exported names of every registered SysML document.
    bool global_phase() {
      const std::uint64_t sequence = count_;
      std::vector<Documents<BasicDocument>::shared_document> documents;
      engine_.options_.documents->visit(
          [&](const boost::urls::url_view_base&, Documents<BasicDocument>::shared_document document) {
            const BasicDocument* d = document.unsafe_get().get();
            if (d != nullptr && d->model_type() == typeid(SysMLTraits)) documents.push_back(std::move(document));
          });
      for (const auto& shared : documents) {
        // A busy document is passed over rather than waited for; the guard
        // releases it on every way out.
        const auto guard = shared.try_lock_shared();
        if (!guard) continue;
        const BasicDocument* document = shared.unsafe_get().get();
        for (const auto& [name, node] : document->exports()) {
          const Element* element = as_element(node.get());
          const Element* member = element;
          if (class_kinds::Membership.contains(element->type_id())) member = standing_for(element);
          count_ += add_candidate(*element, *member, sequence);
          if (engine_.options_.limit != 0 && count_ > engine_.options_.limit) return false;
          if (count_ >= tested_ + 10) {
            if (stop_.stop_requested()) return false;
            tested_ = count_;
          }
        }
      }
      return true;
    }

    SysMLCompletion& engine_;
    Collector& collector_;
    const Context& context_;
    std::stop_token stop_;
    boost::container::small_vector<const Element*, 8> context_chain_;
    std::uint8_t min_visibility_ = 0;
    std::uint64_t count_ = 0;
    std::uint64_t tested_ = 0;
  };

  CompletionOptions options_;
  std::optional<tree_sitter::TreeCursor> cursor_;
};

}  // namespace

std::unique_ptr<BasicCompletion> make_completion(CompletionOptions options) {
  return std::make_unique<SysMLCompletion>(std::move(options));
}

boost::json::value make_completion_data(const Element& element, boost::json::storage_ptr storage) {
  boost::json::object data(std::move(storage));
  data["url"] = element.document_ref().url().buffer();
  data["type"] = static_cast<std::uint64_t>(element.type_id());
  std::uint64_t index = 0;
  if (const std::optional<ElementPosition> position = element.generated_document().position_of(element)) {
    index = vorlan::BlockPosition{position->block, position->item}.packed();
  }
  data["index"] = index;
  return data;
}

}  // namespace vorlan::sysml::ide
