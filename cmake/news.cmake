# SPDX-License-Identifier: GPL-3.0-or-later
# The store metadata's <release> entries, made from NEWS so that the release
# notes are written once. A release there is a heading line
# "Quorvel! VERSION, YYYY-MM-DD" (or ", unreleased", which the metadata leaves
# out until it has a date) underlined with dashes, then paragraphs and "- "
# items, an item's further lines indented.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)

function(_news_escape var text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# quorvel_news_releases(OUT [NEWEST_AS VERSION]): OUT gets the <release>
# entries of every dated release in NEWS, newest first, indented for
# <releases>. With NEWEST_AS, only the newest, under that version: an edition
# whose own version stays while the package's moves on.
function(quorvel_news_releases out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NEWEST_AS" "")
    file(READ ${PROJECT_SOURCE_DIR}/NEWS news)
    # One list element a line; a ";" in the text must not split it.
    string(REPLACE ";" "\\;" news "${news}")
    string(REPLACE "\n" ";" lines "${news}")
    set(xml "")
    set(in_release FALSE)
    set(block "")      # the paragraph or item being gathered
    set(block_kind "") # p or li
    set(body "")
    set(releases 0)
    # Appended once more at the end, so the last release is closed too.
    list(APPEND lines "Quorvel! 0, unreleased")
    foreach(line IN LISTS lines)
        if(line MATCHES "^Quorvel! ([0-9][0-9.]*), ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]|unreleased)$")
            set(next_version ${CMAKE_MATCH_1})
            set(next_date ${CMAKE_MATCH_2})
            set(line "")
            set(heading TRUE)
        else()
            set(heading FALSE)
        endif()
        if(NOT in_release AND NOT heading)
            continue()
        endif()
        # A blank line, a new item or a heading ends the block in hand.
        if(NOT block STREQUAL "" AND (line STREQUAL "" OR line MATCHES "^- " OR heading))
            _news_escape(block "${block}")
            if(block_kind STREQUAL "li")
                string(APPEND body "          <li>${block}</li>\n")
            else()
                if(body MATCHES "<li>[^\n]*\n$")
                    string(APPEND body "        </ul>\n")
                endif()
                string(APPEND body "        <p>${block}</p>\n")
            endif()
            set(block "")
        endif()
        if(heading)
            if(in_release AND NOT date STREQUAL "unreleased")
                if(body MATCHES "<li>[^\n]*\n$")
                    string(APPEND body "        </ul>\n")
                endif()
                if(arg_NEWEST_AS)
                    set(version ${arg_NEWEST_AS})
                endif()
                string(APPEND xml "    <release version=\"${version}\" date=\"${date}\">\n"
                                  "      <description>\n${body}      </description>\n    </release>\n")
                math(EXPR releases "${releases} + 1")
                if(arg_NEWEST_AS)
                    break()
                endif()
            endif()
            set(in_release TRUE)
            set(version ${next_version})
            set(date ${next_date})
            set(body "")
            continue()
        endif()
        if(line MATCHES "^-+$" OR line STREQUAL "")
            continue()
        endif()
        if(line MATCHES "^- (.*)")
            set(block "${CMAKE_MATCH_1}")
            set(block_kind li)
            if(NOT body MATCHES "<li>[^\n]*\n$")
                string(APPEND body "        <ul>\n")
            endif()
        else()
            string(STRIP "${line}" line)
            if(NOT block STREQUAL "")
                string(APPEND block " ${line}")
            else()
                set(block "${line}")
                set(block_kind p)
            endif()
        endif()
    endforeach()
    if(releases EQUAL 0)
        message(FATAL_ERROR "NEWS has no dated release")
    endif()
    set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# The newest dated release in NEWS is the one this tree builds.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS _news_newest
     REGEX "^Quorvel! [0-9][0-9.]*, [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$" LIMIT_COUNT 1)
if(NOT _news_newest MATCHES "^Quorvel! ${PROJECT_VERSION}, ")
    message(FATAL_ERROR "NEWS's newest release (${_news_newest}) is not version ${PROJECT_VERSION}, "
                        "the project's: a release adds its notes to NEWS with its version and date")
endif()
