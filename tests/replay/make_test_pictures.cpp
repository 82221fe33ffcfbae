// Writes the plain pictures that replay cases play on.
#include <iostream>

#include "plain_pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_test_pictures DIR\n";
    return 2;
  }
  testing_support::write_plain_pictures(argv[1]);
  return 0;
}
