// `file:` URLs of documents and their path texts, and the classification of
// URLs that name no file (editors' virtual documents).
//
// A document read from disk is identified by `path_to_url` of its absolute
// path; on POSIX that is "file:///absolute/path" with every byte outside
// [A-Za-z0-9-._~/] percent-encoded, which is the form editors send, so
// documents and editor URIs compare equal.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <boost/system/result.hpp>
#include <boost/url/encoding_opts.hpp>
#include <boost/url/url.hpp>
#include <boost/url/url_view_base.hpp>

#include "fs/path_text.hpp"

namespace vorlan::fs {

/// The path part of a `file:` URL text, not percent-decoded: drops a leading
/// "file:", then a leading "//", then the '/' before a drive letter ("/C:" or
/// "/C%3A"). Other texts lose only a leading "//".
[[nodiscard]] std::string_view file_url_to_path(std::string_view text) noexcept;

/// `file_url_to_path` of the URL's text up to, not including, its fragment.
/// A view into the URL's buffer.
[[nodiscard]] std::string_view url_to_path(const boost::urls::url_view_base& url) noexcept;

/// The percent-decoded path text of a URL, appended through `token`. An
/// invalid percent escape is an error.
[[nodiscard]] boost::system::result<std::string_view> decode_file_url_path(const boost::urls::url_view_base& url,
                                                                           boost::urls::encoding_opts options,
                                                                           detail::append_to_buffer_t& token);
/// The same into a new string.
[[nodiscard]] boost::system::result<std::string> decode_file_url_path(const boost::urls::url_view_base& url,
                                                                      boost::urls::encoding_opts options = {});

/// The `file:` URL of UTF-8 path text. Texts follow the portable rules: a
/// drive letter ("c:") gives "file:///C:", a rooted text "file:///...", a
/// relative one "file:" directly followed by it; backslashes are separators;
/// dot segments and doubled separators collapse; every grapheme cluster
/// other than [A-Za-z0-9-._~/] is percent-encoded (spaces as '+' when the
/// options say so).
[[nodiscard]] boost::urls::url path_to_file_url(std::string_view path_text, boost::urls::encoding_opts options = {});

/// The `file:` URL of a file-system path of this platform. On POSIX the path
/// is taken as bytes: a backslash or a leading "c:" is part of a name and is
/// percent-encoded, not reinterpreted.
[[nodiscard]] boost::urls::url path_to_url(PathView path, boost::urls::encoding_opts options = {});
[[nodiscard]] inline boost::urls::url path_view_to_file_url(PathView path, boost::urls::encoding_opts options = {}) {
  return path_to_url(path, options);
}
[[nodiscard]] inline boost::urls::url make_file_url(std::string_view path_text,
                                                    boost::urls::encoding_opts options = {}) {
  return path_to_file_url(path_text, options);
}
[[nodiscard]] inline boost::urls::url make_file_url(const std::filesystem::path& path,
                                                    boost::urls::encoding_opts options = {}) {
  return path_to_url(path, options);
}

/// True when the URL's scheme begins (without regard to case) with "git",
/// "vi", "nvi", "zed", "vscode" or "eclipse": editor-internal resources such
/// as "vscode-notebook-cell:" or "git:" views of a file.
[[nodiscard]] bool is_editor_scheme(const boost::urls::url_view_base& url) noexcept;
[[nodiscard]] inline bool url_has_editor_scheme(const boost::urls::url_view_base& url) noexcept {
  return is_editor_scheme(url);
}
[[nodiscard]] inline bool has_editor_scheme(const boost::urls::url_view_base& url) noexcept {
  return is_editor_scheme(url);
}

/// True for URLs that name no file: editor schemes, "untitled:", and a URL
/// that is only its scheme followed by ":" or "://".
[[nodiscard]] bool url_has_no_file_path(const boost::urls::url_view_base& url) noexcept;

}  // namespace vorlan::fs
