# The configure step ends with one line for each product: whether this tree builds it, and if
# not, how to have it built.
# molvex_product(PRODUCT STATE): STATE is "built ..." or "not built (how to build it)".
function(molvex_product product state)
    set_property(GLOBAL APPEND PROPERTY MOLVEX_PRODUCTS "${product}: ${state}")
endfunction()

function(molvex_print_products)
    get_property(products GLOBAL PROPERTY MOLVEX_PRODUCTS)
    foreach(product IN LISTS products)
        message(STATUS "${product}")
    endforeach()
endfunction()
# At the end of the root's CMakeLists.txt, whichever way it ends.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL molvex_print_products)
