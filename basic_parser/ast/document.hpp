// The language-independent document: one source file and everything built
// from it. A `BasicDocument` holds the identity (URL, language, document id,
// owning library, tier), the progress (build state, pipeline state,
// version), the source text document, the parse result, the model root, the
// exported names, its own memory resource and the bookkeeping of references
// into and out of other documents. The language's model derives from it and
// keeps its elements in pools on the document's resource.
//
// Ownership and threads
// - Documents are intrusively counted and travel between threads as
//   `basic_shared_document_t`: a counted handle plus the document's own
//   reader/writer lock (a no-op lock for single-threaded documents).
// - Every member is read under the shared lock and written under the
//   exclusive lock, except: build state, pipeline state, reference tracking
//   and the tier mirror (single bytes written by atomic exchange), the
//   language identity, `has_messages()`, and the message queue, which any
//   thread may post into without the lock (lock-free).
// - A document never locks another document. Whatever one document must
//   tell another (a new reference, a removed one, a confirmation, a released
//   target) is posted into the receiver's message queue; the receiver applies
//   it under its own exclusive lock in `process_messages`.
//
// Reference tracking (the protocol)
// A reference from node R (document S) to node N (document T) holds a
// `ReferenceLink` word that says how T knows of it:
//   - T tracks `Off`: T does not know (tag 4).
//   - T tracks `DocumentsOnly`: T counts the references per referencing
//     document in `dependents` (tag 3).
//   - T tracks `Full`: T also keeps a back-link entry on N for the
//     reference, so that R can be told when N goes away (tag 0: the word is
//     the entry's address; tag 2 while T has not confirmed it yet).
// Counts that keep documents alive: a link from S into T holds one count on
// T; a back-link entry on N for a node of S holds one count on S; a
// message holds one count on the document named in its description below;
// a resolved reference record of the parse result holds one count on its
// target's document. Each is dropped exactly once. Cycles that these counts
// form between documents are broken by `release_all_links` (the collector
// calls it on unreachable documents).
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <shared_mutex>
#include <span>
#include <stop_token>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/url/url.hpp>
#include <fmt/format.h>

#include "basic_parser/ast/ast_node.hpp"
#include "basic_parser/ast/parse_result.hpp"
#include "basic_parser/ast/reference_link.hpp"
#include "basic_parser/ast/text_document_fwd.hpp"
#include "core/arena.hpp"
#include "core/debug_format.hpp"
#include "core/function_ref.hpp"
#include "core/hash.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/shared_mutex.hpp"
#include "core/string_id.hpp"

namespace vorlan {

/// "Strongly typed numerical document id".
struct DocumentID {
  std::uint32_t value = 0;

  /// The previous value of a process-wide counter that starts at 0, which
  /// advances by one per call (atomic).
  [[nodiscard]] static DocumentID next() noexcept;
  friend constexpr bool operator==(DocumentID, DocumentID) noexcept = default;
  friend constexpr auto operator<=>(DocumentID, DocumentID) noexcept = default;
};

/// "Strongly typed numerical library id".
struct LibraryID {
  std::uint32_t value = 0;

  /// As DocumentID::next, with a counter of its own.
  [[nodiscard]] static LibraryID next() noexcept;
  friend constexpr bool operator==(LibraryID, LibraryID) noexcept = default;
  friend constexpr auto operator<=>(LibraryID, LibraryID) noexcept = default;
};

/// "Document build state": how far the last build got.
enum class BuildState : std::uint8_t { none = 0, Changed = 1, Parsed = 2, Indexed = 3, Built = 4, Validated = 5 };
/// "The state of a document inside of a pipeline."
enum class DocumentState : std::uint8_t { Created = 0, Building = 1, Completed = 2, Cancelled = 3, Error = 4 };
/// A document tier, used to apply specific optimisations, mainly to
/// standard-library sources.
enum class DocumentTier : std::uint8_t { StandardLibrary = 0, External = 1, Project = 2 };
/// How references from other documents into a document are tracked.
enum class ReferenceTracking : std::uint8_t { Full = 0, DocumentsOnly = 1, Off = 2 };

/// The enumerator's name ("Parsed") and its published description
/// ("Document content was parsed"); empty for a value outside the enumeration.
[[nodiscard]] std::string_view enum_name(BuildState value) noexcept;
[[nodiscard]] std::string_view enum_description(BuildState value) noexcept;
[[nodiscard]] std::string_view enum_name(DocumentState value) noexcept;
[[nodiscard]] std::string_view enum_description(DocumentState value) noexcept;
[[nodiscard]] std::string_view enum_name(DocumentTier value) noexcept;
[[nodiscard]] std::string_view enum_description(DocumentTier value) noexcept;
[[nodiscard]] std::string_view enum_name(ReferenceTracking value) noexcept;

/// "Options to construct new document with".
struct DocumentOptions {
  /// "Url of the new document".
  boost::urls::url url;
  /// The language identifier, e.g. "sysml".
  StringID language;
  ReferenceTracking reference_tracking = ReferenceTracking::Off;
  DocumentTier tier = DocumentTier::Project;
  DocumentID document_id;
  std::optional<LibraryID> owning_library;

  /// Options for a URL alone: language "plaintext", tracking Off, tier
  /// Project, a fresh document id, no owning library.
  [[nodiscard]] static DocumentOptions for_url(boost::urls::url url);
};

/// The (source, sema) version of a document. `source` is the version of the
/// text the document was parsed from (0 without a parse); `sema` counts
/// recomputations of the semantic state. Ordered by source, then sema.
struct DocumentVersion {
  std::uint32_t source = 0;
  std::uint32_t sema = 0;

  [[nodiscard]] constexpr std::uint64_t key() const noexcept { return std::uint64_t{source} << 32 | sema; }
  friend constexpr bool operator==(DocumentVersion a, DocumentVersion b) noexcept { return a.key() == b.key(); }
  friend constexpr std::strong_ordering operator<=>(DocumentVersion a, DocumentVersion b) noexcept {
    return a.key() <=> b.key();
  }
};

/// Exported names, and member-name maps of namespaces: name to node, on the
/// document's resource.
using ExportMap = MemberNameMap;

/// Messages between documents. Each holds what the receiver needs to apply
/// it; the count it holds is named per type.
namespace document_messages {
/// S tells T that R (null unless T tracks Full) references N. Holds a count
/// on `source`.
struct AddReference {
  BasicAstNode* referencing;
  BasicAstNode* target;
  BasicDocument* source;
  ReferenceMetadata metadata;
  std::uint8_t kind;
};
/// S tells T to drop the entry of a confirmed link of R. Holds a count on
/// `source`.
struct RemoveBackLink {
  BasicAstNode* target;
  BasicDocument* source;
  ReferenceLink link;
  const BasicAstNode* referencing;
};
/// T confirms to S that the entry for R's reference exists. Holds a count on
/// the target's document.
struct BackLinkCreated {
  BasicAstNode* referencing;
  BasicAstNode* target;
  BackLinkEntry* entry;
  ReferenceMetadata metadata;
};
/// S tells T that a counted-only reference is gone. Holds no count: T only
/// uses `source` as a key.
struct RemoveReference {
  BasicDocument* source;
};
/// T tells S that N went away; R's reference becomes unresolved. Holds a
/// count on `target_document`.
struct TargetReleased {
  BasicAstNode* referencing;
  BasicAstNode* target;
  BasicDocument* target_document;
  ReferenceMetadata metadata;
};
}  // namespace document_messages

/// One queued message; the monostate is never posted.
using DocumentMessage =
    std::variant<std::monostate, document_messages::AddReference, document_messages::RemoveBackLink,
                 document_messages::BackLinkCreated, document_messages::RemoveReference,
                 document_messages::TargetReleased>;

/// The base type of all documents corresponding to a single source file.
class BasicDocument : public AtomicIntrusiveBase {
 public:
  using DependentsMap =
      boost::unordered_flat_map<const BasicDocument*, std::uint64_t, hash::PointerHash<BasicDocument>, std::equal_to<>,
                                std::pmr::polymorphic_allocator<std::pair<const BasicDocument* const, std::uint64_t>>>;
  using ReferenceVisitor = FunctionRef<bool(const BasicDocument&)>;
  using MutReferenceVisitor = FunctionRef<bool(BasicDocument&)>;
  static constexpr std::uint32_t back_link_records_per_block = 11;
  static constexpr std::uint32_t member_name_maps_per_block = 18;

  class MessageQueue;

  explicit BasicDocument(const DocumentOptions& options);
  BasicDocument(const BasicDocument&) = delete;
  BasicDocument& operator=(const BasicDocument&) = delete;
  /// Runs the link teardown if the most derived destructor has not, then
  /// destroys the queue (discarding what is left) and the members.
  ~BasicDocument() override;

  // -- Virtual operations ----------------------------------------------------

  /// The `std::type_info` of the language traits of the model.
  [[nodiscard]] virtual const std::type_info& model_type() const noexcept = 0;
  /// The documents this one references, in this order, not deduplicated:
  /// the documents of the referencing nodes of every live back-link entry
  /// (other documents only), then the target documents of the resolved
  /// reference records and of the linked segments of the parse result (this
  /// document included). False when the callback stopped the walk.
  virtual bool visit_references(ReferenceVisitor callback) const;
  virtual bool visit_references_mut(MutReferenceVisitor callback);
  /// `visit_references` under the name other layers call it by.
  bool do_visit_referenced_documents(ReferenceVisitor callback) const { return visit_references(callback); }
  bool do_visit_referenced_documents(MutReferenceVisitor callback) { return visit_references_mut(callback); }

  /// The document's lock.
  [[nodiscard]] SharedMutexRef mutex() const noexcept { return do_get_mutex(); }

  // -- Identity and state ------------------------------------------------------

  [[nodiscard]] boost::urls::url& url() noexcept { return url_; }
  [[nodiscard]] const boost::urls::url& url() const noexcept { return url_; }
  void set_url(boost::urls::url url) { url_ = std::move(url); }

  /// The source text with its lock (a copy of the shared pointer; may be
  /// empty). The builder locks the text through it while it parses.
  [[nodiscard]] shared_text_document_t text_document() const { return text_document_; }
  void set_text_document(shared_text_document_t text) noexcept { text_document_ = std::move(text); }

  [[nodiscard]] BuildState build_state() const noexcept { return build_state_.load(std::memory_order_acquire); }
  void set_build_state(BuildState state) noexcept { build_state_.exchange(state, std::memory_order_acq_rel); }
  [[nodiscard]] DocumentState document_state() const noexcept {
    return document_state_.load(std::memory_order_acquire);
  }
  void set_document_state(DocumentState state) noexcept {
    document_state_.exchange(state, std::memory_order_acq_rel);
  }
  [[nodiscard]] ReferenceTracking reference_tracking() const noexcept {
    return reference_tracking_.load(std::memory_order_acquire);
  }
  void set_reference_tracking(ReferenceTracking tracking) noexcept {
    reference_tracking_.exchange(tracking, std::memory_order_acq_rel);
  }

  [[nodiscard]] DocumentTier document_tier() const noexcept { return document_tier_; }
  /// The tier as readers without the lock see it.
  [[nodiscard]] DocumentTier tier_mirror() const noexcept { return tier_mirror_.load(std::memory_order_acquire); }
  /// For documents that were just constructed: the tier should not change
  /// throughout a document's lifetime.
  void change_document_tier(DocumentTier tier) noexcept {
    document_tier_ = tier;
    tier_mirror_.exchange(tier, std::memory_order_acq_rel);
  }

  [[nodiscard]] DocumentID document_id() const noexcept { return document_id_; }
  /// None is stored as 0xFFFFFFFF, so that library id reads back as none.
  [[nodiscard]] std::optional<LibraryID> owning_library() const noexcept {
    if (owning_library_ == no_library) return std::nullopt;
    return LibraryID{owning_library_};
  }
  void set_owning_library(std::optional<LibraryID> library) noexcept {
    owning_library_ = library ? library->value : no_library;
  }

  /// "Language identifier of this document".
  [[nodiscard]] const StringID& language() const noexcept { return language_; }
  void set_language(StringID language) noexcept;
  /// Whether the language is `language`, without the lock (compares the
  /// interned entries).
  [[nodiscard]] bool has_language(const StringID& language) const noexcept {
    return language_entry_.load(std::memory_order_acquire) == language.get();
  }

  /// {text version of the parse result (0 without one), sema version}.
  [[nodiscard]] DocumentVersion version() const noexcept {
    return {parse_result_ ? parse_result_->text_version : 0U, sema_version_};
  }
  /// Adds 1 to the sema version ("Source version is automatically handled
  /// by source parser."). Needs the exclusive lock.
  void increment_version() noexcept { ++sema_version_; }
  [[nodiscard]] std::uint32_t sema_version() const noexcept { return sema_version_; }
  void set_sema_version(std::uint32_t version) noexcept { sema_version_ = version; }

  // -- Model, parse result, exports ------------------------------------------

  /// The model's root; none is a contract failure. Code that may run before
  /// the model is built reads `root_node_ptr()` instead.
  [[nodiscard]] NodeRef<const BasicAstNode> root_node() const noexcept {
    VORLAN_POSTCONDITION(root_node_ != nullptr);
    return NodeRef<const BasicAstNode>(*root_node_);
  }
  [[nodiscard]] BasicAstNode* root_node_ptr() const noexcept { return root_node_; }
  void set_root_node(BasicAstNode* root) noexcept { root_node_ = root; }

  /// Null before the first parse.
  [[nodiscard]] ParseResult* parse_result() noexcept { return parse_result_ ? &*parse_result_ : nullptr; }
  [[nodiscard]] const ParseResult* parse_result() const noexcept {
    return parse_result_ ? &*parse_result_ : nullptr;
  }
  /// A new, empty parse result on the document's resource (replacing any
  /// previous one, whose links must have been released).
  ParseResult& emplace_parse_result(SyntaxTreeHandle tree = {}, std::uint32_t text_version = 0);
  void reset_parse_result() noexcept { parse_result_.reset(); }

  /// The n-th reference record; null when n is not below the count or
  /// without a parse result.
  [[nodiscard]] const ReferenceRecord* reference_at(std::uint32_t n) const noexcept;
  [[nodiscard]] std::uint32_t reference_count() const noexcept;
  /// The segment index range [first, end) of the n-th reference.
  [[nodiscard]] std::optional<std::pair<std::uint32_t, std::uint32_t>> reference_segments_at(
      std::uint32_t n) const noexcept;
  [[nodiscard]] const ReferenceSegment* segment_at(std::uint32_t n) const noexcept;
  [[nodiscard]] std::uint32_t segment_count() const noexcept;
  [[nodiscard]] std::span<const RawCstNode> error_nodes() const noexcept;
  /// What the syntax node with this identity produced; empty without a
  /// parse result.
  [[nodiscard]] std::optional<NodeMapValue> find_syntax_node(const void* node_id) const;

  [[nodiscard]] ExportMap& exports() noexcept { return exports_; }
  [[nodiscard]] const ExportMap& exports() const noexcept { return exports_; }
  /// Registers an exported name. The first element registered under a name
  /// stays (false for later ones); an element of another document is a
  /// contract failure.
  bool add_exported(const StringID& name, BasicAstNode& element);

  /// Interned names owned by the document.
  [[nodiscard]] std::pmr::vector<StringID>& names() noexcept { return names_; }

  /// Every container of the document and its model allocates from here.
  [[nodiscard]] std::pmr::memory_resource* memory_resource() noexcept { return &resource_; }

  // -- Member-name maps --------------------------------------------------------

  /// A new empty map bound to the document's resource: in the lowest free
  /// slot of the arena (the map left there is destroyed first) or a new one.
  [[nodiscard]] MemberNameMap* create_member_name_map();
  /// Empties the map (keys released, table returned) and frees its slot; the
  /// empty map stays in the slot until reused. Null is a contract failure.
  void release_member_name_map(MemberNameMap* map);
  /// Empties every live map and frees every slot. Each slot keeps one
  /// constructed (empty) map, which the arena destroys once, on reuse or at
  /// the end.
  void clear_member_name_maps() noexcept;
  /// Live maps.
  [[nodiscard]] std::size_t member_name_map_count() const noexcept;
  [[nodiscard]] const Arena<MemberNameMap, member_name_maps_per_block>& member_name_maps() const noexcept {
    return member_name_maps_;
  }

  // -- Reference tracking ------------------------------------------------------

  /// Called on the target node's document (`this` = T) when a reference of
  /// `referencing.node` in `source` resolves to `target`; writes the new
  /// word to `out`.
  void link_reference(ReferenceLink& out, const ReferencingNode& referencing, BasicAstNode& target,
                      BasicDocument& source);
  /// As link_reference, but never asks for a back-link (a reference segment
  /// has no node to tell): tags 3 and 4 only.
  void link_reference_counted(BasicAstNode& target, ReferenceLink& word, BasicDocument& source,
                              ReferenceMetadata metadata);
  /// Called on the target node's document when a link is dropped. The value
  /// 1 (no link) holds nothing and is ignored. `referencing` is the node
  /// that held the word (null for segments).
  void unlink_reference(BasicAstNode& target, BasicDocument& source, ReferenceLink word,
                        const BasicAstNode* referencing = nullptr);

  /// Applies queued messages until the queue is empty or a stop is
  /// requested (polled every eleventh message). Needs the exclusive lock.
  /// Returns the number of messages applied.
  std::size_t process_messages(std::stop_token stop = {});
  /// True when messages wait (approximate while others post).
  [[nodiscard]] bool has_messages() const noexcept;

  /// Tells every referencing node of one record that its target is gone:
  /// nodes of other documents through their documents' queues, nodes of this
  /// document at once. Then frees every entry slot of the record.
  void release_back_link_record(BackLinkRecord& record);
  /// Drops every link of the parse result: unlinks the linked segments and
  /// drops the counts of resolved references on other documents.
  void release_reference_links();
  /// Tells the model-release subscribers (model_release.hpp), then
  /// processes the queue, releases every back-link record, clears the
  /// exports, releases the parse result's links and the model
  /// (do_release_model). Used before a reparse, on invalidation, and by the
  /// collector; needs the exclusive lock.
  void release_all_links();
  /// `release_all_links` under the name other layers call it by.
  void release_model() { release_all_links(); }
  /// True when `dependents` counts references of `document`.
  [[nodiscard]] bool is_referenced_by(const BasicDocument* document) const noexcept;
  /// References per referencing document.
  [[nodiscard]] const DependentsMap& dependents() const noexcept { return dependents_; }
  /// Live back-link records.
  [[nodiscard]] const Arena<BackLinkRecord, back_link_records_per_block>& back_link_records() const noexcept {
    return back_link_records_;
  }

 protected:
  /// The document's lock: the process-wide no-op lock here.
  [[nodiscard]] virtual SharedMutexRef do_get_mutex() const noexcept;
  /// Releases every element of the model and the root.
  virtual void do_release_model() = 0;

  /// The link teardown every document runs before its storage goes: tells
  /// nothing to other documents (nobody can reach this one any more), drops
  /// the counts held by back-link entries and queued messages, applies the
  /// queued target releases to this document's nodes, and releases the
  /// parse result's links. The most derived destructor of a document that
  /// owns nodes calls it first; later calls do nothing. `nodes_alive` false
  /// skips every call into nodes (the base destructor's last resort).
  void tear_down_links(bool nodes_alive = true) noexcept;
  /// `tear_down_links` under its other name.
  void release_back_links() noexcept { tear_down_links(); }

 private:
  friend class BasicAstNode;
  static constexpr std::uint32_t no_library = 0xFFFFFFFFU;

  void post(BasicDocument& receiver, const DocumentMessage& message);
  // Has the entry `link` of a reference of `referencing` (in `source`)
  // removed from `target`, a node of this document: at once within one
  // document, else by a message. Touches no link count.
  void request_back_link_removal(BasicAstNode& target, BasicDocument& source, ReferenceLink link,
                                 const BasicAstNode* referencing);
  void apply(const DocumentMessage& message);
  void apply(std::monostate);
  void apply(const document_messages::AddReference& message);
  void apply(const document_messages::RemoveBackLink& message);
  void apply(const document_messages::BackLinkCreated& message);
  void apply(const document_messages::RemoveReference& message);
  void apply(const document_messages::TargetReleased& message);
  // Drops the count a queued message holds, without applying it.
  static void discard(const DocumentMessage& message) noexcept;
  void decrement_dependent(const BasicDocument* source) noexcept;
  // release_back_link_record, optionally without telling this document's
  // own referencing nodes.
  void release_record_entries(BackLinkRecord& record, bool notify_local);
  BackLinkRecord& create_back_link_record(BasicAstNode& node);
  void free_back_link_record(BackLinkRecord& record);

  std::atomic<BuildState> build_state_{BuildState::none};
  std::atomic<DocumentState> document_state_{DocumentState::Created};
  std::atomic<ReferenceTracking> reference_tracking_;
  DocumentTier document_tier_;
  DocumentID document_id_;
  std::uint32_t owning_library_;
  std::uint32_t sema_version_ = 0;
  BasicAstNode* root_node_ = nullptr;
  std::atomic<const detail::StringEntry*> language_entry_;
  StringID language_;
  std::pmr::unsynchronized_pool_resource resource_;
  std::optional<ParseResult> parse_result_;
  std::pmr::vector<StringID> names_;
  MessageQueue* queue_ = nullptr;
  ExportMap exports_;
  DependentsMap dependents_;
  Arena<BackLinkRecord, back_link_records_per_block> back_link_records_;
  Arena<MemberNameMap, member_name_maps_per_block> member_name_maps_;
  shared_text_document_t text_document_;
  std::atomic<DocumentTier> tier_mirror_;
  boost::urls::url url_;
  bool links_torn_down_ = false;
};

/// The node's owning document.
[[nodiscard]] inline BasicDocument* document_of(const BasicAstNode& node) noexcept { return node.document_ptr(); }

/// A document with the lock that guards it.
using basic_shared_document_t = SharedMutex<Ref<BasicDocument>, SharedMutexRef>;

/// {one more count on `document`, its lock}.
[[nodiscard]] basic_shared_document_t make_shared_document(BasicDocument& document);
/// Constructs a document of class `D` from the options and hands it out
/// with its lock (the handle holds the only count).
template <typename D>
  requires std::derived_from<D, BasicDocument>
[[nodiscard]] basic_shared_document_t create_shared_document(const DocumentOptions& options) {
  Ref<BasicDocument> document = Ref<BasicDocument>::adopt(new D(options));
  SharedMutexRef lock = document->mutex();
  return basic_shared_document_t(std::move(document), lock);
}
/// As make_shared_document, when the document's model is of `model_type`;
/// empty otherwise.
[[nodiscard]] std::optional<basic_shared_document_t> try_launder_document(const std::type_info& model_type,
                                                                          BasicDocument& document);

namespace detail {
/// As make_shared_document; a document whose model is not of `model_type` is
/// a contract failure.
[[nodiscard]] basic_shared_document_t launder_document(const std::type_info& model_type, BasicDocument& document);
}  // namespace detail

/// The document of a language's model; each language defines its own
/// (the SysML and KerML one is `Document<sysml::SysMLTraits>`).
template <typename Traits>
class Document;

namespace detail {
/// A document with a lock of its own: `std::shared_mutex` for documents
/// shared between threads, `noop_mutex` for single-threaded ones.
template <typename Traits, typename Mutex>
  requires SharedLockable<Mutex>
class ProtectedDocument final : public Document<Traits> {
 public:
  explicit ProtectedDocument(const DocumentOptions& options) : Document<Traits>(options) {}
  ~ProtectedDocument() override { this->tear_down_links(); }

 protected:
  [[nodiscard]] SharedMutexRef do_get_mutex() const noexcept override { return SharedMutexRef(mutex_); }

 private:
  mutable Mutex mutex_;
};
}  // namespace detail

/// A strong handle: one count on the document. Compared and hashed by
/// address.
class DocumentHandle {
 public:
  explicit DocumentHandle(Ref<BasicDocument> document) noexcept : document_(std::move(document)) {}
  explicit DocumentHandle(BasicDocument& document) noexcept : document_(document) {}

  [[nodiscard]] BasicDocument* get() const noexcept { return document_.get(); }
  [[nodiscard]] const Ref<BasicDocument>& ref() const noexcept { return document_; }
  BasicDocument& operator*() const noexcept { return *document_; }
  BasicDocument* operator->() const noexcept { return document_.get(); }

  friend bool operator==(const DocumentHandle& a, const DocumentHandle& b) noexcept { return a.get() == b.get(); }
  friend std::strong_ordering operator<=>(const DocumentHandle& a, const DocumentHandle& b) noexcept {
    return std::compare_three_way{}(a.get(), b.get());
  }

 private:
  Ref<BasicDocument> document_;
};

/// The document's address without a count.
class WeakDocumentHandle {
 public:
  explicit WeakDocumentHandle(const BasicDocument* document) noexcept : document_(document) {}
  explicit WeakDocumentHandle(const DocumentHandle& handle) noexcept : document_(handle.get()) {}

  [[nodiscard]] const BasicDocument* get() const noexcept { return document_; }

  friend bool operator==(WeakDocumentHandle a, WeakDocumentHandle b) noexcept { return a.document_ == b.document_; }
  friend std::strong_ordering operator<=>(WeakDocumentHandle a, WeakDocumentHandle b) noexcept {
    return std::compare_three_way{}(a.document_, b.document_);
  }

 private:
  const BasicDocument* document_;
};

/// Address equality of documents and their handles.
struct DocumentEqual {
  using is_transparent = void;
  [[nodiscard]] static const void* address(const DocumentHandle& h) noexcept { return h.get(); }
  [[nodiscard]] static const void* address(WeakDocumentHandle h) noexcept { return h.get(); }
  [[nodiscard]] static const void* address(const BasicDocument* d) noexcept { return d; }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const noexcept {
    return address(a) == address(b);
  }
};

/// The identity hash of a document (mx3 of its address), as the handles and
/// the bindings' `__hash__` use it.
[[nodiscard]] inline std::uint64_t document_identity_hash(const BasicDocument* document) noexcept {
  return detail::mx3_mix_pointer(document);
}

}  // namespace vorlan

template <>
struct std::hash<vorlan::DocumentHandle> {
  using is_avalanching = std::true_type;
  std::size_t operator()(const vorlan::DocumentHandle& h) const noexcept {
    return static_cast<std::size_t>(vorlan::document_identity_hash(h.get()));
  }
};
template <>
struct std::hash<vorlan::WeakDocumentHandle> {
  using is_avalanching = std::true_type;
  std::size_t operator()(vorlan::WeakDocumentHandle h) const noexcept {
    return static_cast<std::size_t>(vorlan::document_identity_hash(h.get()));
  }
};

/// "DocumentHandle { 0x... }".
template <>
struct fmt::formatter<vorlan::DocumentHandle> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::DocumentHandle& h, FormatContext& ctx) const {
    return fmt::format_to(ctx.out(), "DocumentHandle {{ {} }}", fmt::ptr(h.get()));
  }
};
/// "WeakDocumentHandle { 0x... }".
template <>
struct fmt::formatter<vorlan::WeakDocumentHandle> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(vorlan::WeakDocumentHandle h, FormatContext& ctx) const {
    return fmt::format_to(ctx.out(), "WeakDocumentHandle {{ {} }}", fmt::ptr(h.get()));
  }
};

/// "{ .source = 3, .sema = 1, }"; "{:#}" adds the type name.
template <>
struct fmt::formatter<vorlan::DocumentVersion> : vorlan::detail::DebugFormatter {
  template <typename FormatContext>
  auto format(const vorlan::DocumentVersion& v, FormatContext& ctx) const {
    return begin_struct(ctx, "vorlan::DocumentVersion").field("source", "{}", v.source).field("sema", "{}", v.sema).end();
  }
};
