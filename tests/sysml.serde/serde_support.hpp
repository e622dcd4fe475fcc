#pragma once
// Small hand-built models for the JSON writer tests, and a check of the
// structure of a written text (ids, pre-order, composite lists, owner keys).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <boost/uuid/string_generator.hpp>
#include <gtest/gtest.h>

#include "../sysml.model/model_builder.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.serde/catalogue.hpp"
#include "sysml.serde/serializer.hpp"
#include "sysml.serde/writer.hpp"

namespace vorlan::sysml::serde_test {

using namespace vorlan::sysml::serde;

/// The id ending in `n` of the format's worked example.
inline UUID example_id(unsigned n) {
  return boost::uuids::string_generator()(fmt::format("6f0a1c2e-0000-4000-8000-{:012}", n));
}

/// Parses a written text; a failure is a test failure and gives null.
inline boost::json::value parse_json(std::string_view text) {
  boost::system::error_code ec;
  boost::json::value value = boost::json::parse(text, ec);
  EXPECT_FALSE(ec) << ec.message() << "\n" << text.substr(0, 2000);
  return value;
}

inline std::string str(const boost::json::value& v) { return std::string(v.as_string().c_str()); }

/// The structure every written text has, with standard names: "@id"s
/// unique, every record but the first listed exactly once in its owner's
/// "ownedRelationship"/"ownedRelatedElement", the owner listed before it
/// (pre-order), every record reachable from the first, "owningRelationship"
/// given exactly when a relationship's "ownedRelatedElement" lists the
/// record. Answers the number of records.
inline std::size_t expect_structure(const boost::json::value& value) {
  if (!value.is_array()) {
    ADD_FAILURE() << "not an array";
    return 0;
  }
  const auto& records = value.as_array();
  std::map<std::string, std::size_t> index;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& record = records[i].as_object();
    const std::string id = str(record.at("@id"));
    EXPECT_TRUE(index.emplace(id, i).second) << "duplicate @id " << id;
    EXPECT_EQ(str(record.at("elementId")), id);
  }
  // child id -> (owner position, owned through ownedRelatedElement)
  std::map<std::string, std::pair<std::size_t, bool>> listed;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& record = records[i].as_object();
    for (const char* key : {"ownedRelationship", "ownedRelatedElement"}) {
      const auto* list = record.if_contains(key);
      if (list == nullptr) continue;
      // Associations and connectors write the ends form of the Relationship
      // group: their "ownedRelatedElement" is no composite list.
      if (std::string_view(key) == "ownedRelatedElement") {
        const auto kind = type_from_name(str(record.at("@type")));
        if (kind && !class_kinds::Relationship.contains(*kind)) continue;
      }
      for (const auto& item : list->as_array()) {
        const auto& reference = item.as_object();
        EXPECT_EQ(reference.if_contains("@uri"), nullptr) << "an owned reference carries @uri";
        const std::string child = str(reference.at("@id"));
        const bool inserted = listed.emplace(child, std::pair{i, std::string_view(key) == "ownedRelatedElement"}).second;
        EXPECT_TRUE(inserted) << child << " listed twice";
        const auto it = index.find(child);
        if (it == index.end()) {
          ADD_FAILURE() << child << " listed by " << str(record.at("@id")) << " has no record";
          continue;
        }
        EXPECT_GT(it->second, i) << "a child's record comes before its owner's";
      }
    }
  }
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& record = records[i].as_object();
    const std::string id = str(record.at("@id"));
    const auto it = listed.find(id);
    if (it == listed.end()) {
      ADD_FAILURE() << id << " (" << str(record.at("@type")) << ") is listed by no owner";
      continue;
    }
    const auto* owning = record.if_contains("owningRelationship");
    if (owning != nullptr && owning->is_null()) owning = nullptr;
    if (it->second.second) {
      if (owning == nullptr) {
        ADD_FAILURE() << id << " lacks owningRelationship";
      } else {
        EXPECT_EQ(str(owning->as_object().at("@id")), str(records[it->second.first].as_object().at("@id")));
      }
    } else {
      EXPECT_EQ(owning, nullptr) << id << " has owningRelationship but is listed under ownedRelationship";
    }
  }
  // "ownedElement", where written: what exactly the relationships of
  // "ownedRelationship" list under "ownedRelatedElement", in order.
  for (const auto& item : records) {
    const auto& record = item.as_object();
    const auto* owned_elements = record.if_contains("ownedElement");
    if (owned_elements == nullptr) continue;
    std::vector<std::string> expected;
    if (const auto* relationships = record.if_contains("ownedRelationship")) {
      for (const auto& reference : relationships->as_array()) {
        const auto it = index.find(str(reference.as_object().at("@id")));
        if (it == index.end()) continue;
        const auto* related = records[it->second].as_object().if_contains("ownedRelatedElement");
        if (related == nullptr) continue;
        for (const auto& child : related->as_array()) expected.push_back(str(child.as_object().at("@id")));
      }
    }
    std::vector<std::string> written;
    for (const auto& reference : owned_elements->as_array()) written.push_back(str(reference.as_object().at("@id")));
    EXPECT_EQ(written, expected) << "ownedElement of " << str(record.at("@id"));
  }
  if (!records.empty()) {
    EXPECT_EQ(listed.count(str(records[0].as_object().at("@id"))), 0U) << "the root is listed";
  }
  return records.size();
}

/// The keys of one record (standard names) come in the order of its kind's
/// writer: "@type", "@id", the header, the scalars, then the lists of the
/// catalogue's layout, each key one the writer has.
inline void expect_writer_order(const boost::json::object& record) {
  const auto kind = type_from_name(str(record.at("@type")));
  ASSERT_TRUE(kind.has_value()) << str(record.at("@type"));
  const serde::WriterLayout* layout = serde::writer_of(*kind);
  ASSERT_NE(layout, nullptr) << str(record.at("@type"));
  std::vector<std::string_view> sequence{"@type", "@id", "elementId", "qualifiedName", "isImpliedIncluded",
                                         "declaredName", "name", "declaredShortName", "shortName"};
  const auto keys = serde::attribute_keys();
  for (const std::uint16_t k : serde::writer_scalars(*layout)) sequence.push_back(keys[k].standard_name);
  for (const std::uint16_t k : serde::writer_lists(*layout)) sequence.push_back(keys[k].standard_name);
  std::size_t at = 0;
  for (const auto& member : record) {
    const std::string_view key(member.key().data(), member.key().size());
    std::size_t i = at;
    while (i < sequence.size() && sequence[i] != key) ++i;
    EXPECT_LT(i, sequence.size()) << str(record.at("@type")) << ": \"" << key << "\" out of order or unknown";
    if (i < sequence.size()) at = i + 1;
  }
}

}  // namespace vorlan::sysml::serde_test
