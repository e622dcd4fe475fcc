// The language-independent AST node. Every model element is one: the model's
// `Element` derives from `BasicAstNode` (through the language's
// `AstNode<Traits>`), and the source-file builder, the documents, the
// reference tracking, the comment attachment, the printer and the IDE
// features handle nodes through this base only.
//
// A node knows its parent, its owning document, its kind byte, seven
// attribute bytes, the syntax node it was built from, its notes and, once
// tracked references point at it, its back-link record. It owns only its
// note list; everything else it points to belongs to its document.
//
// Nodes never move and never change document: they live in slots of their
// document's pools and are destroyed or reused with them. A node is read and
// written under its document's lock; the link operations below never take
// another document's lock (whatever another document must learn is posted to
// its message queue, see document.hpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory_resource>
#include <optional>
#include <span>

#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/ast/ast_comment.hpp"
#include "basic_parser/ast/node_ref.hpp"
#include "basic_parser/ast/reference_link.hpp"
#include "basic_parser/ast/syntax_words.hpp"
#include "core/arena.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/string_id.hpp"

namespace vorlan {

class BasicDocument;
class BasicAstNode;

/// What a visitor wants next.
enum class VisitAction : std::uint8_t { Continue = 0, Stop = 1 };

/// Receives the children of a node in batches. Once a visit answered Stop,
/// further batches are not passed on and answer Stop; an empty batch is not
/// passed on and leaves the state as it is.
template <typename T>
class AstNodeVisitor {
 public:
  AstNodeVisitor() noexcept = default;
  AstNodeVisitor(const AstNodeVisitor&) = default;
  AstNodeVisitor& operator=(const AstNodeVisitor&) = default;
  virtual ~AstNodeVisitor() = default;

  /// A batch of nodes.
  VisitAction visit(std::span<T* const> nodes) {
    if (state_ == VisitAction::Stop || nodes.empty()) return state_;
    return state_ = do_visit_nodes(nodes);
  }
  /// A batch of nodes with their kinds (parallel arrays of equal length).
  VisitAction visit(std::span<const std::uint8_t> kinds, std::span<T* const> nodes) {
    if (state_ == VisitAction::Stop || nodes.empty()) return state_;
    return state_ = do_visit_kinds(kinds, nodes);
  }
  /// A batch of rows of a related-elements list: each row a relationship
  /// and the element at its other end, with both kinds (four parallel
  /// arrays of equal length). Visitors that do not ask for rows see the
  /// relationships with their kinds.
  VisitAction visit(std::span<const std::uint8_t> relationship_kinds, std::span<const std::uint8_t> element_kinds,
                    std::span<T* const> relationships, std::span<T* const> elements) {
    if (state_ == VisitAction::Stop || relationships.empty()) return state_;
    return state_ = do_visit_rows(relationship_kinds, element_kinds, relationships, elements);
  }
  [[nodiscard]] VisitAction state() const noexcept { return state_; }
  [[nodiscard]] bool stopped() const noexcept { return state_ == VisitAction::Stop; }
  /// Starts over: a visitor used for a second walk must not keep the Stop
  /// of the first.
  void reset_state(VisitAction state = VisitAction::Continue) noexcept { state_ = state; }

 protected:
  virtual VisitAction do_visit_nodes(std::span<T* const> nodes) = 0;
  virtual VisitAction do_visit_kinds(std::span<const std::uint8_t> kinds, std::span<T* const> nodes) = 0;
  virtual VisitAction do_visit_rows(std::span<const std::uint8_t> relationship_kinds,
                                    std::span<const std::uint8_t> /*element_kinds*/,
                                    std::span<T* const> relationships, std::span<T* const> /*elements*/) {
    return do_visit_kinds(relationship_kinds, relationships);
  }

 private:
  VisitAction state_ = VisitAction::Continue;
};

/// The seven attribute bytes A0 to A6 of a node as one value: A0 to A3 are
/// the flag word (A0 its low byte), A4 to A6 the three flag bytes. Bit 0x10
/// of the word (A0 bit 4) marks a released node; every other bit belongs to
/// the element classes.
struct NodeFlags {
  static constexpr std::uint32_t released_bit = 0x10;

  std::array<std::uint8_t, 7> bytes{};

  [[nodiscard]] constexpr std::uint32_t word() const noexcept {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
  }
  [[nodiscard]] constexpr bool is_released() const noexcept { return (word() & released_bit) != 0; }
  friend constexpr bool operator==(const NodeFlags&, const NodeFlags&) noexcept = default;
};

/// The name map of one namespace node: member name to member. Its table
/// lives on the document's memory resource.
using MemberNameMap =
    boost::unordered_flat_map<StringID, NodeRef<BasicAstNode>, boost::hash<StringID>, std::equal_to<>,
                              std::pmr::polymorphic_allocator<std::pair<const StringID, NodeRef<BasicAstNode>>>>;

/// Who holds a reference: the referencing node, which of its references it
/// is, and its kind (255 when none applies).
struct ReferencingNode {
  BasicAstNode* node = nullptr;
  ReferenceMetadata metadata{};
  std::uint8_t kind = no_node_kind;
};

/// The live back-link entries of one node, in slot order. Empty for a node
/// without a record.
class BackLinkRange {
 public:
  class iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = BackLinkEntry;

    iterator() noexcept = default;
    BackLinkEntry& operator*() const { return (*entries_)[it_]; }
    BackLinkEntry* operator->() const { return &**this; }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    iterator operator++(int) {
      auto copy = *this;
      ++*this;
      return copy;
    }
    friend bool operator==(const iterator& i, std::default_sentinel_t) noexcept {
      return i.entries_ == nullptr || i.it_.at_end();
    }

   private:
    friend class BackLinkRange;
    explicit iterator(const BackLinkRecord::Entries* entries) : entries_(entries), it_(entries->begin()) {}
    const BackLinkRecord::Entries* entries_ = nullptr;
    generic_blocked_iterator it_;
  };

  BackLinkRange() noexcept = default;
  explicit BackLinkRange(const BackLinkRecord* record) noexcept : record_(record) {}

  [[nodiscard]] iterator begin() const { return record_ ? iterator(&record_->entries) : iterator(); }
  [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }
  [[nodiscard]] bool empty() const { return begin() == end(); }

 private:
  const BackLinkRecord* record_ = nullptr;
};

/// The language-independent part of every AST node. Abstract: the storage of
/// the model constructs and destroys nodes through the most derived class.
class BasicAstNode {
 public:
  BasicAstNode(const BasicAstNode&) = delete;
  BasicAstNode& operator=(const BasicAstNode&) = delete;
  /// Frees the note list. Back-link records and member-name maps belong to
  /// the document and are not touched.
  virtual ~BasicAstNode();

  // -- The four virtual operations ----------------------------------------

  /// Presents the node's children to the visitor.
  virtual VisitAction do_visit(AstNodeVisitor<BasicAstNode>& visitor) const = 0;
  /// Called by the reference tracking when a link of one of this node's
  /// references to `target` changes: with a link when the target's document
  /// confirmed a back-link, with none when the target was released (the
  /// reference becomes unresolved). `metadata` says which reference.
  /// Returns whether the node still holds a reference to `target` under
  /// `metadata` (and applied the update); false makes the reply stale, and
  /// the document rejects a stale confirmation itself (`reject_link_update`),
  /// so overrides only find their end. Answers false here; reference-holding
  /// classes override it (see apply_link_update and unresolve_reference_link).
  virtual bool do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                        std::optional<ReferenceLink> link);
  /// Returns the node to its freshly constructed state before its slot is
  /// reused. Empty here; every class resets its own members and chains to its
  /// base; reference-holding classes release their links first.
  virtual void do_reset();

  // -- Accessors -----------------------------------------------------------

  [[nodiscard]] OptionalNodeRef<BasicAstNode> parent() noexcept { return OptionalNodeRef<BasicAstNode>(parent_); }
  [[nodiscard]] OptionalNodeRef<const BasicAstNode> parent() const noexcept {
    return OptionalNodeRef<const BasicAstNode>(parent_);
  }
  [[nodiscard]] BasicAstNode* parent_ptr() const noexcept { return parent_; }
  /// Sets the owning node (the model's ownership code decides when).
  void set_parent(BasicAstNode* parent) noexcept { parent_ = parent; }

  /// The owning document with one more count on it. A node without document
  /// is a contract failure.
  [[nodiscard]] Ref<BasicDocument> document() const noexcept;
  /// The owning document, uncounted.
  [[nodiscard]] BasicDocument* document_ptr() const noexcept { return document_; }
  [[nodiscard]] BasicDocument& document_ref() const noexcept {
    VORLAN_PRECONDITION(document_ != nullptr);
    return *document_;
  }

  /// The kind byte given at construction.
  [[nodiscard]] std::uint8_t kind() const noexcept { return kind_; }

  /// The attribute bytes.
  [[nodiscard]] NodeFlags flags() const noexcept {
    NodeFlags f;
    f.bytes = {static_cast<std::uint8_t>(flag_word_), static_cast<std::uint8_t>(flag_word_ >> 8),
               static_cast<std::uint8_t>(flag_word_ >> 16), static_cast<std::uint8_t>(flag_word_ >> 24),
               flag_bytes_[0], flag_bytes_[1], flag_bytes_[2]};
    return f;
  }
  [[nodiscard]] std::uint32_t flag_word() const noexcept { return flag_word_; }
  void set_flag_word(std::uint32_t word) noexcept { flag_word_ = word; }
  /// Attribute byte A0 to A6 (an index above 6 is a contract failure).
  /// Inline: every attribute read and write of the model goes through them.
  [[nodiscard]] std::uint8_t attribute_byte(std::size_t i) const noexcept {
    VORLAN_CHECK_INDEX(i, 7);
    if (i < 4) return static_cast<std::uint8_t>(flag_word_ >> (8 * i));
    return flag_bytes_[i - 4];
  }
  void set_attribute_byte(std::size_t i, std::uint8_t value) noexcept {
    VORLAN_CHECK_INDEX(i, 7);
    if (i < 4) {
      const unsigned shift = 8 * static_cast<unsigned>(i);
      flag_word_ = (flag_word_ & ~(std::uint32_t{0xFF} << shift)) | (std::uint32_t{value} << shift);
    } else {
      flag_bytes_[i - 4] = value;
    }
  }
  /// Released by its storage: no longer alive.
  [[nodiscard]] bool is_released() const noexcept { return (flag_word_ & NodeFlags::released_bit) != 0; }
  void set_released(bool released) noexcept {
    flag_word_ = released ? (flag_word_ | NodeFlags::released_bit) : (flag_word_ & ~NodeFlags::released_bit);
  }

  /// The syntax node the node was built from (its identity null when none).
  /// basic_parser/cst_node.hpp gives the `tree_sitter::Node` forms.
  [[nodiscard]] const RawCstNode& cst_node_raw() const noexcept { return cst_node_; }
  [[nodiscard]] bool has_cst_node() const noexcept { return cst_node_.has_value(); }
  void set_cst_node_raw(const RawCstNode& node) noexcept { cst_node_ = node; }

  /// The attached notes; {null, 0} without any.
  [[nodiscard]] std::span<const AstComment> comments() const noexcept { return comments_.span(); }
  [[nodiscard]] static std::span<const AstComment> comments(const AstCommentList& list) noexcept {
    return list.span();
  }
  [[nodiscard]] AstCommentList& comment_list() noexcept { return comments_; }
  [[nodiscard]] const AstCommentList& comment_list() const noexcept { return comments_; }
  /// Destroys the notes of a list and returns its block (the node
  /// destructor's last step; also used by pools that tear nodes down). The
  /// list is empty afterwards.
  static void release_extension_block(AstCommentList& list) noexcept { list.release(); }

  // -- Back-links (the target side of tracked references) ------------------

  /// The live entries of the node's back-link record; empty without one.
  [[nodiscard]] BackLinkRange back_links() const noexcept { return BackLinkRange(back_link_record_); }
  /// The node's record, created on first use in the document's record arena.
  BackLinkRecord& back_link_record();
  [[nodiscard]] BackLinkRecord* back_link_record_ptr() const noexcept { return back_link_record_; }
  /// Frees an entry of this node's record; nothing for a null entry or a
  /// node without record. An entry from another document drops its count on
  /// that document. An entry not in the record, or already free, is a
  /// contract failure.
  void remove_back_link(BackLinkEntry* entry);

  /// Releases the node for reuse of its slot: frees its back-link record
  /// (telling the referencing nodes), runs do_reset, clears parent and syntax
  /// node, and frees its notes. Kind and document stay.
  void release_for_reuse();
  /// The same.
  void release() { release_for_reuse(); }

  // -- Member-name maps ----------------------------------------------------

  /// A new empty member-name map on the document's resource, from the
  /// document's arena. The namespace classes keep the pointer.
  [[nodiscard]] MemberNameMap* create_member_name_map();
  /// Destroys the map's contents and frees its slot. Null is a contract
  /// failure.
  void release_member_name_map(MemberNameMap* map);

  // -- References from this node (the referencing side) --------------------

  /// The link word for a new reference from `source_node` (a node of
  /// `source`) to `target`: the target's document decides the tracking
  /// (BasicDocument::link_reference). The caller stores the target and the
  /// word.
  static ReferenceLink make_reference_link(BasicAstNode& target, const ReferencingNode& source_node,
                                           BasicDocument& source);
  /// Drops a stored link: tells the target's document (unlink_reference)
  /// and rewrites the word to its released form. A released word and the
  /// no-link value are left alone. `referencing` is the node holding the word.
  static void release_reference_link(BasicAstNode& target, BasicDocument& source, ReferenceLink& word,
                                     const BasicAstNode* referencing = nullptr);
  /// Rewrites a word to its released form without telling anybody: for tags
  /// 2 to 4 metadata << 8 | 5, for tag 0 the metadata of the entry; the value
  /// 1 and released words stay. Any other word is a contract failure.
  static void released_reference_link(ReferenceLink& word);
  /// The step an override of do_update_reference_link runs for a reply that
  /// carries a link (an empty update is a contract failure): confirms a
  /// pending word, or answers a stale reply by posting the removal of the
  /// entry it created (see the source for the four cases).
  static void apply_link_update(BasicAstNode& referencing, BasicAstNode& target, ReferenceLink& word,
                                std::optional<ReferenceLink> update);
  /// The step for a reply about a target the node no longer references (it
  /// was unlinked and relinked elsewhere meanwhile): the entry the reply
  /// announces is nobody's and is removed. The document runs it for every
  /// confirmation whose node answers false.
  static void reject_link_update(BasicAstNode& referencing, BasicAstNode& target, ReferenceLink update);
  /// The step an override runs when its target was released (the update
  /// carries no link): the word becomes released with `metadata`, and the
  /// link's count on the target's document is dropped when that document is
  /// not the referencing node's. The caller clears its target afterwards.
  static void unresolve_reference_link(BasicAstNode& referencing, BasicAstNode& target, ReferenceMetadata metadata,
                                       ReferenceLink& word);

  /// `make_reference_link` from this node.
  [[nodiscard]] ReferenceLink link_reference(BasicAstNode& target, ReferenceMetadata metadata,
                                             BasicDocument& source) {
    return make_reference_link(target, ReferencingNode{this, metadata, kind_}, source);
  }
  /// `release_reference_link` of a word held by this node.
  void unlink_reference(BasicAstNode& target, BasicDocument& source, ReferenceLink& link) {
    release_reference_link(target, source, link, this);
  }
  /// `apply_link_update` for a word held by this node.
  void update_reference_link(BasicAstNode& target, ReferenceLink& link, std::optional<ReferenceLink> new_link) {
    apply_link_update(*this, target, link, new_link);
  }

 protected:
  /// Parent null, flags zero, no record, syntax node or notes.
  BasicAstNode(BasicDocument& document, std::uint8_t kind) noexcept : document_(&document), kind_(kind) {}

 private:
  friend class BasicDocument;

  // Frees the record's entries (telling the referencing nodes), returns its
  // slot to the document and clears the pointer.
  void drop_back_link_record();

  BasicAstNode* parent_ = nullptr;
  BasicDocument* document_;
  std::uint32_t flag_word_ = 0;
  std::array<std::uint8_t, 3> flag_bytes_{};
  std::uint8_t kind_;
  BackLinkRecord* back_link_record_ = nullptr;
  RawCstNode cst_node_{};
  AstCommentList comments_;
};

}  // namespace vorlan
