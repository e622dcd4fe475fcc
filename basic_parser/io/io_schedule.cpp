#include "basic_parser/io/io_schedule.hpp"

#include <utility>

#include "basic_parser/io/io_schedule_impl.hpp"
#include "core/contract.hpp"

namespace vorlan {

IOSchedule::IOSchedule() : IOSchedule(true) {}

IOSchedule::IOSchedule(bool multithreaded) : impl_(std::make_unique<Impl>(multithreaded)) {}

IOSchedule IOSchedule::make_empty_schedule(bool multithreaded) { return IOSchedule(multithreaded); }

IOSchedule::IOSchedule(IOSchedule&& other) noexcept = default;
IOSchedule& IOSchedule::operator=(IOSchedule&& other) noexcept = default;
IOSchedule::~IOSchedule() = default;

IOSchedule::Impl& IOSchedule::impl() const {
  VORLAN_PRECONDITION_MSG(impl_ != nullptr, "a moved-from IOSchedule may only be assigned to or destroyed");
  return *impl_;
}

IOSchedule& IOSchedule::add_file(std::filesystem::path path, Options options) {
  impl().entries.push_back(Entry{FileEntry{std::move(path)}, std::move(options)});
  return *this;
}

IOSchedule& IOSchedule::add_file(std::filesystem::path path, StringID language, DocumentTier tier) {
  return add_file(std::move(path), Options{std::move(language), tier});
}

IOSchedule& IOSchedule::add_file(IOScheduler::DirHandlePtr dir, std::filesystem::path path, Options options,
                                 std::optional<std::filesystem::path> base_path) {
  impl().entries.push_back(
      Entry{HandleFileEntry{std::move(dir), std::move(path), std::move(base_path)}, std::move(options)});
  return *this;
}

IOSchedule& IOSchedule::add_source(std::string url, std::pmr::string contents, Options options) {
  impl().entries.push_back(Entry{SourceEntry{std::move(url), std::move(contents)}, std::move(options)});
  return *this;
}

IOSchedule& IOSchedule::add_source(std::string url, std::pmr::string contents, StringID language,
                                   DocumentTier tier) {
  return add_source(std::move(url), std::move(contents), Options{std::move(language), tier});
}

std::size_t IOSchedule::size() const { return impl().entries.size(); }

IOSchedule& IOSchedule::set_completion_callback(completion_callback_type callback) {
  impl().completion_callback = std::move(callback);
  return *this;
}

IOSchedule& IOSchedule::assign_text_documents(std::shared_ptr<TextDocuments> text_documents) {
  // A null store is no store.
  if (text_documents) {
    impl().text_documents = std::move(text_documents);
  } else {
    impl().text_documents.reset();
  }
  return *this;
}

std::optional<std::shared_ptr<TextDocuments>> IOSchedule::text_documents() const { return impl().text_documents; }

IOSchedule& IOSchedule::set_multithreaded(bool multithreaded) {
  impl().multithreaded = multithreaded;
  return *this;
}

bool IOSchedule::is_multithreaded() const { return impl().multithreaded; }

const std::vector<IOSchedule::Entry>& IOSchedule::entries() const { return impl().entries; }

}  // namespace vorlan
