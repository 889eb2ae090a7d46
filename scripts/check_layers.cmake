# Layers are one-way. Run on every build (cmake -P) for one layer, or for several that share
# their roots in one run (a process per folder costs more than the reading):
#   -DLAYER=<path;...>       the layer's sources: folders (read whole) or single files
#   -DFORBIDDEN=<path;...>   folders (or single headers) the layer must not reach
#   -DALLOWED=<dir;...>      folders inside FORBIDDEN that it may reach (its own)
#   -DROOTS=<dir;...>        the layer's include roots
#   -DUPPER_ROOTS=<dir;...>  include roots of the code above, which sees the layer's headers
#   -DNAME=<text>            what the refusal calls the layer (default: LAYER)
# The layer's include roots already hide the folders above it, so a source of the layer cannot
# compile such an include; what is left is a header that only the code above compiles, a quoted
# include found beside the file, and an include written as a path (climbing with "..", or
# absolute) that lands there anyway.
foreach(_var LAYER FORBIDDEN)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "check_layers: ${_var} is not set")
  endif()
endforeach()

set(_forbidden "")
foreach(_root IN LISTS FORBIDDEN)
  get_filename_component(_real ${_root} REALPATH)
  list(APPEND _forbidden ${_real})
endforeach()
set(_allowed_real "")
foreach(_root IN LISTS ALLOWED)
  get_filename_component(_real ${_root} REALPATH)
  list(APPEND _allowed_real ${_real})
endforeach()

set(_files "")
foreach(_part IN LISTS LAYER)
  if(IS_DIRECTORY ${_part})
    file(GLOB_RECURSE _found LIST_DIRECTORIES false
      ${_part}/*.h ${_part}/*.hpp ${_part}/*.inl ${_part}/*.c ${_part}/*.cc ${_part}/*.cpp)
    list(APPEND _files ${_found})
  elseif(EXISTS ${_part})
    list(APPEND _files ${_part})
  else()
    message(FATAL_ERROR "check_layers: ${_part} does not exist")
  endif()
endforeach()

set(_bad "")
set(_bad_count 0)
set(_bad_files "")
foreach(_file IN LISTS _files)
  file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  get_filename_component(_dir ${_file} DIRECTORY)
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" _path "${_line}")
    if(_path MATCHES "(^|/)\\.\\.(/|$)" OR IS_ABSOLUTE "${_path}")
      set(_bases ${_dir} ${ROOTS} ${UPPER_ROOTS})
    elseif(_line MATCHES "include[ \t]*\"")
      # A quoted include is looked for beside the file before any root.
      set(_bases ${_dir} ${UPPER_ROOTS})
    else()
      set(_bases ${UPPER_ROOTS})
    endif()
    set(_reported FALSE)
    foreach(_base IN LISTS _bases)
      # Symbolic links followed, as the compiler's look-up does. Folding ".." by name is enough
      # while each linked folder of a root sits at the same place under UPPER_ROOTS.
      get_filename_component(_target "${_path}" REALPATH BASE_DIR ${_base})
      if(_reported OR NOT EXISTS ${_target})
        continue()
      endif()
      foreach(_root IN LISTS _forbidden)
        string(FIND "${_target}/" "${_root}/" _at)
        if(NOT _at EQUAL 0)
          continue()
        endif()
        set(_own FALSE)
        foreach(_allowed IN LISTS _allowed_real)
          string(FIND "${_target}/" "${_allowed}/" _in)
          if(_in EQUAL 0)
            set(_own TRUE)
          endif()
        endforeach()
        if(NOT _own AND NOT _reported)
          string(STRIP "${_line}" _shown)
          string(APPEND _bad "\n  ${_file}: ${_shown} reaches ${_target}")
          math(EXPR _bad_count "${_bad_count} + 1")
          list(APPEND _bad_files ${_file})
          set(_reported TRUE)
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(_bad)
  list(REMOVE_DUPLICATES _bad_files)
  list(LENGTH _bad_files _bad_file_count)
  if(NOT DEFINED NAME)
    set(NAME "${LAYER}")
  endif()
  message(FATAL_ERROR
    "${NAME} includes what lies above it (${_bad_count} includes in ${_bad_file_count} files):${_bad}")
endif()
