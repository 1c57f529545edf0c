# Data files: content/data/*.json (Simplified Chinese sources) become the enciphered data files
#   Bundles/Jsons/{Main,TextString,House}.json   Simplified, and the text table with both scripts
#   Bundles/Jsons2/{Main,House}.json             Traditional, converted with OpenCC: Taiwan standard
#                                                with phrases (s2twp), the game's own phrase table
#                                                first (content/opencc/)
# plus the plain definition tables in Bundles/DataAssets/. palace-pack enciphers with the key the
# game is built with (PALACE_DATA_KEY) and checks each file against its record schema.
find_program(PALACE_OPENCC opencc REQUIRED)
set(PALACE_OPENCC_CONFIG ${CMAKE_CURRENT_SOURCE_DIR}/opencc/s2tw-palace.json)
set(PALACE_OPENCC_PHRASES ${CMAKE_CURRENT_SOURCE_DIR}/opencc/phrases.txt)
set(data_src ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(data_work ${CMAKE_BINARY_DIR}/data-work)
file(MAKE_DIRECTORY ${data_work} ${PALACE_BUNDLES}/Jsons ${PALACE_BUNDLES}/Jsons2 ${PALACE_BUNDLES}/DataAssets)

set(data_outs)

# Traditional text of a source file, by OpenCC.
function(palace_to_traditional src out)
  add_custom_command(OUTPUT ${out}
    COMMAND ${PALACE_OPENCC} -c ${PALACE_OPENCC_CONFIG} -i ${src} -o ${out}
    DEPENDS ${src} ${PALACE_OPENCC_CONFIG} ${PALACE_OPENCC_PHRASES}
    COMMENT "OpenCC ${src}" VERBATIM)
endfunction()

# One enciphered data file.
function(palace_seal plain schema out)
  add_custom_command(OUTPUT ${out}
    COMMAND palace-pack encrypt --schema ${schema} -o ${out} ${plain}
    DEPENDS ${plain} palace-pack
    COMMENT "Enciphering ${out}" VERBATIM)
endfunction()

foreach(name Main House)
  palace_seal(${data_src}/${name}.json ${name} ${PALACE_BUNDLES}/Jsons/${name}.json)
  palace_to_traditional(${data_src}/${name}.json ${data_work}/${name}.zht.json)
  palace_seal(${data_work}/${name}.zht.json ${name} ${PALACE_BUNDLES}/Jsons2/${name}.json)
  list(APPEND data_outs ${PALACE_BUNDLES}/Jsons/${name}.json ${PALACE_BUNDLES}/Jsons2/${name}.json)
endforeach()

# The text table holds both scripts in one file (group Jsons only).
palace_to_traditional(${data_src}/TextString.json ${data_work}/TextString.zht.json)
add_custom_command(OUTPUT ${data_work}/TextString.both.json
  COMMAND palace-pack texts --zh ${data_src}/TextString.json --zht ${data_work}/TextString.zht.json -o ${data_work}/TextString.both.json
  DEPENDS ${data_src}/TextString.json ${data_work}/TextString.zht.json palace-pack
  COMMENT "Text table in both scripts" VERBATIM)
palace_seal(${data_work}/TextString.both.json TextString ${PALACE_BUNDLES}/Jsons/TextString.json)
list(APPEND data_outs ${PALACE_BUNDLES}/Jsons/TextString.json)

# Definition tables (rank titles, maps, online rewards): plain JSON, copied.
foreach(name TitleDefinition PavilionDefinition OnlineRewardDefinition)
  set(out ${PALACE_BUNDLES}/DataAssets/${name}.json)
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${data_src}/${name}.json ${out}
    DEPENDS ${data_src}/${name}.json VERBATIM)
  list(APPEND data_outs ${out})
endforeach()

add_custom_target(palace_data ALL DEPENDS ${data_outs})
