# Writes OUT, the header of the texts' names: each key of EN (data/text/en_US.txt) as
# text::kKey, each run Name[0], Name[1]... as the array text::kName of their indices, each
# array's size, and every entry for the loader to check a file against. Stops the build
# when a line has no key or RU (ru_RU.txt) does not carry the same keys at the same places.
cmake_minimum_required(VERSION 3.25)

# The entry lines of FILE as "array index key" items of OUTVAR, with their line numbers in
# LINESVAR. Only the first three columns matter here, so the texts are cut off before their
# semicolons and brackets could upset a CMake list.
function(read_entries file outvar linesvar)
  file(READ "${file}" content)
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "[" "<" content "${content}")
  string(REPLACE "]" ">" content "${content}")
  string(REPLACE "\\" "/" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(entries "")
  set(numbers "")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line STREQUAL "" OR line MATCHES "^#" OR line MATCHES "^[ \t]*$")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z]+)\t([0-9]+)\t([^\t]*)\t")
      message(FATAL_ERROR "${file}:${n}: no key; an entry is Array<TAB>index<TAB>Key<TAB>text")
    endif()
    set(entry "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
    set(key "${CMAKE_MATCH_3}")
    if(NOT key MATCHES "^[A-Z][A-Za-z0-9]*(<[0-9]+>)?$")
      message(FATAL_ERROR "${file}:${n}: key \"${key}\" is not Name or Name[n] (a capital, letters and digits)")
    endif()
    list(APPEND entries "${entry}")
    list(APPEND numbers ${n})
  endforeach()
  set(${outvar} "${entries}" PARENT_SCOPE)
  set(${linesvar} "${numbers}" PARENT_SCOPE)
endfunction()

read_entries("${EN}" en en_lines)
read_entries("${RU}" ru ru_lines)

set(names "")
set(runs "")
set(arrays "")
set(places "")
set(table "")
set(i 0)
foreach(entry IN LISTS en)
  list(GET en_lines ${i} line)
  math(EXPR i "${i} + 1")
  string(REPLACE " " ";" parts "${entry}")
  list(GET parts 0 array)
  list(GET parts 1 index)
  list(GET parts 2 key)
  if("${array} ${index}" IN_LIST places)
    message(FATAL_ERROR "${EN}:${line}: ${array}[${index}] twice")
  endif()
  list(APPEND places "${array} ${index}")
  if(NOT array IN_LIST arrays)
    list(APPEND arrays ${array})
    set(size_${array} 0)
  endif()
  if(index GREATER_EQUAL size_${array})
    math(EXPR size_${array} "${index} + 1")
  endif()
  if(key MATCHES "^([A-Za-z0-9]+)<([0-9]+)>$")
    set(name "${CMAKE_MATCH_1}")
    set(pos "${CMAKE_MATCH_2}")
    if(name IN_LIST names)
      message(FATAL_ERROR "${EN}:${line}: ${name} is a key and a run")
    endif()
    if(NOT name IN_LIST runs)
      list(APPEND runs ${name})
      set(run_${name}_array ${array})
      set(run_${name}_count 0)
    endif()
    if(NOT run_${name}_array STREQUAL array)
      message(FATAL_ERROR "${EN}:${line}: the run ${name} lies in ${run_${name}_array}, not ${array}")
    endif()
    if(DEFINED run_${name}_${pos})
      message(FATAL_ERROR "${EN}:${line}: ${name}[${pos}] twice")
    endif()
    set(run_${name}_${pos} ${index})
    math(EXPR run_${name}_count "${run_${name}_count} + 1")
    string(APPEND table "    {\"${array}\", ${index}, \"${name}[${pos}]\"},\n")
  else()
    if(key IN_LIST names OR key IN_LIST runs)
      message(FATAL_ERROR "${EN}:${line}: the key ${key} twice")
    endif()
    list(APPEND names ${key})
    set(key_${key} "${array} ${index}")
    string(APPEND table "    {\"${array}\", ${index}, \"${key}\"},\n")
  endif()
endforeach()

# The Russian file names the same entries by the same keys, in any order.
set(en_sorted "${en}")
set(ru_sorted "${ru}")
list(SORT en_sorted)
list(SORT ru_sorted)
if(NOT en_sorted STREQUAL ru_sorted)
  foreach(entry IN LISTS ru)
    if(NOT entry IN_LIST en)
      string(REPLACE "<" "[" entry "${entry}")
      string(REPLACE ">" "]" entry "${entry}")
      message(FATAL_ERROR "${RU}: \"${entry}\" is not an entry of ${EN} (array index key)")
    endif()
  endforeach()
  foreach(entry IN LISTS en)
    if(NOT entry IN_LIST ru)
      string(REPLACE "<" "[" entry "${entry}")
      string(REPLACE ">" "]" entry "${entry}")
      message(FATAL_ERROR "${RU}: no entry \"${entry}\" of ${EN} (array index key)")
    endif()
  endforeach()
  message(FATAL_ERROR "${RU}: an entry of ${EN} twice")
endif()

set(body "")
foreach(key IN LISTS names)
  string(REPLACE " " ";" place "${key_${key}}")
  list(GET place 0 array)
  list(GET place 1 index)
  string(APPEND body "inline constexpr int k${key} = ${index};  // ${array}\n")
endforeach()
foreach(name IN LISTS runs)
  set(indices "")
  math(EXPR last "${run_${name}_count} - 1")
  foreach(pos RANGE ${last})
    if(NOT DEFINED run_${name}_${pos})
      message(FATAL_ERROR "${EN}: the run ${name} has no ${name}[${pos}]")
    endif()
    list(APPEND indices ${run_${name}_${pos}})
  endforeach()
  string(REPLACE ";" ", " indices "${indices}")
  string(APPEND body
         "inline constexpr std::array<int, ${run_${name}_count}> k${name} = {${indices}};  // ${run_${name}_array}\n")
endforeach()
set(sizes "")
foreach(array IN LISTS arrays)
  string(APPEND sizes "inline constexpr std::size_t k${array}Size = ${size_${array}};\n")
endforeach()

file(WRITE "${OUT}.new" "// Generated from data/text/en_US.txt at build time.
#pragma once
#include <array>
#include <cstddef>

namespace text {
// The keys and the runs, by their indices in their arrays.
${body}
// Each array's size: one past its highest index.
${sizes}
// Every entry of a text file, in the English file's order.
struct Entry {
    const char* array;
    int index;
    const char* key;
};
inline constexpr Entry kEntries[] = {
${table}};
}  // namespace text
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
