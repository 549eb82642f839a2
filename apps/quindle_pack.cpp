/*
 * Hands the command line to Pack::Main and returns its status.
 */
#include "tools/pack/pack_main.h"

int main(int argc, char** argv) { return Pack::Main(argc, argv); }
