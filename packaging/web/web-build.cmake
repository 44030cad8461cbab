# Building for the browser. The program's own code throws its run-time
# errors and catches them before Qt's code, built without exceptions, is
# reached: exceptions are compiled into our code, and catching is turned on
# at the end of the link, after Qt's own link options turn it off.
add_compile_options(-fexceptions)
string(APPEND CMAKE_CXX_LINK_EXECUTABLE " -sDISABLE_EXCEPTION_CATCHING=0")
