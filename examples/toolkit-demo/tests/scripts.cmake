# The script tests of toolkit-demo: tests/scripts/NAME.script, its transcript NAME.expected
# and its standard output (the result lines) NAME.out.
set(demo_scripts ${CMAKE_CURRENT_SOURCE_DIR}/tests/scripts)
function(demo_script_test name)
  vellicor_script_test(toolkit_demo_${name} PROGRAM toolkit-demo
                       SCRIPT ${demo_scripts}/${name}.script OUTPUT ${demo_scripts}/${name}.out
                       ${ARGN})
endfunction()

# set date and time
demo_script_test(setdate_january_31_to_february CLOCK "1992-01-31 09:00:00"
                 ARGS setdate 5 10 1 14 1)
demo_script_test(setdate_year_wraps CLOCK "1980-03-10 09:00:00" ARGS setdate 5 10 6 15 4)
demo_script_test(setdate_refuses_after_2099 CLOCK "2099-06-15 09:00:00" ARGS setdate 5 10 2 14 1)
demo_script_test(settime_midnight_and_noon CLOCK "1992-01-01 00:30:15" ARGS settime 5 10 1 14 1)
demo_script_test(settime_refused_keys_and_esc CLOCK "1992-01-01 09:00:00"
                 ARGS settime 5 10 3 14 1)
# pick list
demo_script_test(picklist_three_items_in_ten_rows ARGS picklist 3 5 14 15 1 1 10 12 @EMPTY@ "[ Pick ]"
                 Apples Bananas Cherries)
demo_script_test(picklist_space_marks ARGS picklist 3 5 14 15 1 2 4 10 Y @EMPTY@ one two three four)
demo_script_test(picklist_space_without_marking ARGS picklist 3 5 14 15 1 2 4 10 N @EMPTY@ one two)
demo_script_test(picklist_scroll_marker ARGS picklist 2 5 14 15 1 4 5 10 @EMPTY@ @EMPTY@
                 i01 i02 i03 i04 i05 i06 i07 i08 i09 i10 i11 i12 i13 i14 i15 i16 i17 i18 i19 i20)
demo_script_test(picklist_empty ARGS picklist 3 5 14 15 1 1 10 12 Y "[ Empty ]")
# viewer
demo_script_test(viewlist_fewer_lines_than_rows ARGS viewlist 3 5 15 14 1 1 10 20 0 "[ Short ]"
                 first second third)
demo_script_test(viewlist_mode_2_text_fits ARGS viewlist 3 5 15 14 1 1 5 20 2 @EMPTY@ one two three)
demo_script_test(viewlist_mode_1_scrolls_to_the_end ARGS viewlist 3 5 15 14 1 1 3 20 1 @EMPTY@
                 l1 l2 l3 l4 l5 l6)
demo_script_test(viewfile_40_lines_capacity_30 FILES ${demo_scripts}/files
                 ARGS viewfile FORTY.TXT 30 2 5 15 14 1 1 10 30 "[ forty.txt ]" 0)
demo_script_test(viewfile_missing ARGS viewfile NOSUCH.TXT 30 2 5 15 14 1 1 10 30 @EMPTY@ 0)
# directory list
demo_script_test(dirlist_layout_1_folder FILES ${demo_scripts}/files
                 ARGS dirlist 2 5 14 15 1 1 1 10 @EMPTY@ "C:\\DOC*" DN)
demo_script_test(readdir_root_empty_pattern ARGS readdir @EMPTY@ V)
# month panel
demo_script_test(calpanel_february_1992 ARGS calpanel 02-15-1992 3 10 1 14 15 1)
demo_script_test(calpanel_short_date ARGS calpanel 2-15-1992 3 10 1 14 15 1)
# line editor
demo_script_test(editline_full_field ARGS editline 5 1 10 14 1 Name)
demo_script_test(editline_insert_and_overwrite ARGS editline 5 1 -12 14 1 Edit "hello world")
demo_script_test(editline_esc_then_enter ARGS editline 5 1 10 -14 1 @EMPTY@)
demo_script_test(editline_centred ARGS editline 5 0 20 14 1 Hello)
# the command line: a usage text on standard error and exit code 2
add_test(NAME toolkit_demo_usage
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:toolkit-demo>
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/usage_test.cmake)
