// Conversion of URLs to and from JSON values, found by Boost.JSON through
// argument-dependent lookup: `boost::json::value_from(url)` gives a string,
// `boost::json::try_value_to<boost::urls::url>(value)` a result that carries
// every failure (a non-string value, text that is not a URI reference) as an
// error code; nothing throws.
#pragma once

#include <boost/json/conversion.hpp>
#include <boost/json/value.hpp>
#include <boost/system/result.hpp>
#include <boost/url/url.hpp>

namespace boost::urls {

/// A URL becomes a JSON string holding its text.
void tag_invoke(boost::json::value_from_tag, boost::json::value& jv, const url& u);

/// A JSON string becomes a normalised URL. A "file:///" URL with a lower-case
/// drive letter ("c:" or "c%3A") has it upper-cased first, so editors that
/// disagree on the case of the drive name the same document. A value that is
/// not a string gives `errc::invalid_argument`; text that is not a URI
/// reference gives Boost.URL's parse error.
boost::system::result<url> tag_invoke(boost::json::try_value_to_tag<url>, const boost::json::value& jv);

}  // namespace boost::urls
