#pragma once

#include <cstdint>
#include <exception>

// The program's life, from the process entry to its exit status, in the framework's order.
// `percent_main` is the process entry ("% main"); the others are its steps.
std::int32_t percent_main();
void percent_initialize();
void percent_finalize();
void Main_();
void EarlyStartup_();
void InitFileTypes_();
void NewAppInstance_();
void ApplicationAddMenuHandlers_();
void LateStartup_();
void MakeDefaultView_();

// Runs `function(argument)`; gives the RuntimeException that escapes it, or nil. Any other
// exception passes on.
std::exception_ptr CallFunctionWithExceptionHandling_(void (*function)(void*), void* argument);
