# The headers installed for a host: the library's API and every header they
# include, declared here rather than guessed. A host building on the install
# includes these and nothing else; vyr_check_public_headers fails the
# configure when one of them includes a project header not declared here, or
# when a declared header says it is internal to the library.
set(VYR_PUBLIC_HEADERS
  framework/counted_request.h
  framework/custom_ui_provider_interface.h
  framework/dir_visitor.h
  framework/directory_contents.h
  framework/duration_timecode.h
  framework/export.h
  framework/file_icons.h
  framework/file_list_for_copy.h
  framework/localized_ui_string.h
  framework/menu_entry.h
  framework/menu_provider_interface.h
  framework/project_item_provider_interface.h
  framework/provider.h
  framework/provider_constants.h
  framework/provider_content_request.h
  framework/provider_host.h
  framework/provider_messages.h
  framework/provider_request.h
  framework/provider_request_data.h
  framework/provider_set.h
  framework/provider_thumbnail_request.h
  framework/provider_types.h
  framework/provider_wrapper.h
  framework/registry_requests.h
  framework/result_codes.h
  framework/root_list_provider.h
  framework/theme_thumbnails.h
  framework/thumbnail_badges.h
  framework/thumbnail_rendering.h
  framework/typed_path.h
  framework/valid_absolute_path.h
  framework/xmp_cross_reference.h
  framework/xmp_value.h
  providers/cards/avchd/provider_avchd.h
  providers/cards/p2/provider_8k_p2.h
  providers/cards/p2/provider_p2.h
  providers/cards/provider_file_sequence_base.h
  providers/cards/raw/provider_arriraw.h
  providers/cards/raw/provider_canon_raw.h
  providers/cards/red/provider_red.h
  providers/cards/sequences/provider_cinema_dng.h
  providers/cards/sequences/provider_dpx.h
  providers/cards/sonyhdv/provider_sony_hdv.h
  providers/cards/xdcam/provider_xdcam.h
  providers/cards/xdcamex/provider_xdcamex.h
  providers/filesystem/cloud_sync_paths.h
  providers/filesystem/mac_provider_directory.h
  providers/filesystem/mac_provider_network_volume.h
  providers/filesystem/mac_provider_volume.h
  providers/filesystem/provider_cloud_sync.h
  providers/filesystem/provider_favorites.h
  providers/filesystem/provider_google_drive.h
  providers/filesystem/volume_list.h
  providers/filesystem/volume_list_provider.h
  providers/projects/livelink/icon_type.h
  providers/projects/livelink/kine_project_import.h
  providers/projects/livelink/live_link_rows.h
  providers/projects/livelink/provider_bin.h
  providers/projects/livelink/provider_kine_project.h
  providers/projects/livelink/provider_stravo_project.h
  providers/projects/livelink/source_node.h
  providers/projects/livelink/stravo_project_import.h
  providers/projects/livelink/tethra_base.h
  providers/projects/nimlibraries/nim_library_state.h
  providers/projects/nimlibraries/provider_nim_libraries.h
  providers/projects/nimlibraries/provider_nim_library.h
  providers/projects/templates/provider_local_capsules_directory.h
  providers/projects/templates/template_commands.h
  providers/standard_provider_set.h
  scripting/content_object.h
  scripting/content_provider.h
  scripting/content_provider_event.h
  platform/coregraphics/bitmap_context.h
  platform/framewick/kpix.h
  platform/hulkin/media.h
  platform/hulkin/project.h
  platform/iconservices/icon_services.h
  platform/imageio/image.h
  platform/imageio/svg_document.h
  platform/kel/directory.h
  platform/kel/path_utils.h
  platform/lorbase/asset_locator.h
  platform/lorbase/media_trim.h
  platform/oxucore/async_executor.h
  platform/oxucore/debug_database.h
  platform/oxucore/file_access.h
  platform/oxucore/file_support.h
  platform/oxucore/file_system.h
  platform/oxucore/gate.h
  platform/oxucore/guid.h
  platform/oxucore/immutable_string.h
  platform/oxucore/interface_ref.h
  platform/oxucore/localizer.h
  platform/oxucore/main_thread.h
  platform/oxucore/message.h
  platform/oxucore/peer_wait.h
  platform/oxucore/recursive_mutex.h
  platform/oxucore/small_block_allocator.h
  platform/oxucore/station.h
  platform/oxucore/strings.h
  platform/oxucore/trace.h
  platform/oxucore/ui_queue.h
  platform/oxucore/unknown.h
  platform/oxumediatypes/media_time_text.h
  platform/oxumediatypes/time_display.h
  platform/oxuscripting/definition_registrar.h
  platform/oxuscripting/native_promise.h
  platform/oxuscripting/script_arguments.h
  platform/oxuscripting/script_error.h
  platform/oxuscripting/script_object.h
  platform/oxuscripting/script_object_definition.h
  platform/oxuui/os_menu.h
  platform/oxuui/os_resource_manager.h
  platform/oxuui/theme_images.h
  platform/oxuui/ui_object.h
  platform/quormedia/binary_data.h
  platform/quormedia/video_frame.h
  platform/tethra/live_link.h
  platform/value/any_value.h)

# vyr_check_public_headers(): the declared set is closed under its includes
# (every form: "..." and <...>) and holds no internal header.
function(vyr_check_public_headers)
  foreach(header ${VYR_PUBLIC_HEADERS})
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${header})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${header})
      message(FATAL_ERROR "installed header ${header} does not exist")
    endif()
    file(READ ${CMAKE_SOURCE_DIR}/${header} text)
    if(text MATCHES "[Ii]nternal to the library")
      message(FATAL_ERROR "${header} is internal to the library but installed")
    endif()
    file(STRINGS ${CMAKE_SOURCE_DIR}/${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" included "${line}")
      if(EXISTS ${CMAKE_SOURCE_DIR}/${included} AND NOT included IN_LIST VYR_PUBLIC_HEADERS)
        message(FATAL_ERROR "installed header ${header} includes ${included}, which is not installed")
      endif()
    endforeach()
  endforeach()
endfunction()
