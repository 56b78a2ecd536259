/*
 * Command-line entry that writes every picture into the one folder given. It returns 2 on bad
 * usage, 1 with the message of any std::exception, and 0 on success.
 */
#include <cstdio>
#include <exception>

#include "pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: picturegen <output-folder>\n");
    return 2;
  }
  try {
    picturegen::writeAllPictures(argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "picturegen: %s\n", error.what());
    return 1;
  }
  return 0;
}
