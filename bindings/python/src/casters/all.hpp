// Every caster of the bindings; include this before binding functions that
// take or return these types, so each translation unit sees the same set.
#pragma once

#include "casters/rational.hpp"
#include "casters/string_id.hpp"
#include "casters/url.hpp"
#include "casters/uuid.hpp"
