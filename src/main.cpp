/*
 * Process entry; percent_main runs the program and gives its exit status.
 */
#include "shell/main_sequence.h"

int main() {
  return percent_main();
}
