// Everything the command code needs to declare and parse a command line.
#pragma once

#include "clap/argument.hpp"
#include "clap/context.hpp"
#include "clap/help.hpp"
#include "clap/parser.hpp"
#include "clap/values.hpp"
