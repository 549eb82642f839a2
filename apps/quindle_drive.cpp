/*
 * Hands the command line to Drive::Main and returns its status.
 */
#include "tools/drive/drive_main.h"

int main(int argc, char** argv) { return Drive::Main(argc, argv); }
