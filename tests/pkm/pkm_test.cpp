#include "pkm/pkm.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace pkm {
namespace {

namespace fs = std::filesystem;

using PkmRecord = app::testing_support::FilesInTempFolder;

TEST(Clspkm, ReadsLittleEndianFieldsAtTheirOffsets) {
  RecordBuffer b{};
  // Each byte is its offset plus one, so a value shows where it was read: 0x0E0D comes from bytes
  // 12 and 13, the IV word from 56 to 59.
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i + 1);
  clspkm record;
  record.SetData(b.data());
  const strPkmIds ids = record.GetIds();
  EXPECT_EQ(ids.pid, 0x04030201u);
  EXPECT_EQ(ids.tid, 0x0E0Du);
  EXPECT_EQ(ids.sid, 0x100Fu);
  EXPECT_EQ(record.GetIvWord(), 0x3C3B3A39u);
  // The holder reads the buffer as it is now, not as it was when pointed at.
  b[0] = 0xFF;
  EXPECT_EQ(record.GetIds().pid, 0x040302FFu);
}

TEST_F(PkmRecord, ShortFilesReadAsFFPastTheirEnd) {
  RecordBuffer b{};
  ASSERT_TRUE(ReadRecord(Write("empty.pkm", ""), b));
  for (uint8_t byte : b) EXPECT_EQ(byte, 0xFF);

  ASSERT_TRUE(ReadRecord(Write("short.pkm", std::string(13, '\x01')), b));
  clspkm record;
  record.SetData(b.data());
  EXPECT_EQ(record.GetIds().pid, 0x01010101u);
  EXPECT_EQ(record.GetIds().tid, 0xFF01u);  // byte 12 from the file, byte 13 past its end
  EXPECT_EQ(record.GetIds().sid, 0xFFFFu);
  EXPECT_EQ(record.GetIvWord(), 0xFFFFFFFFu);
}

TEST_F(PkmRecord, ReadsTheFirst135BytesOfALongerFile) {
  std::string bytes(100000, '\x00');
  // The pattern repeats after 251 bytes, so data taken from a later power-of-two block would not
  // match.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  RecordBuffer b{};
  ASSERT_TRUE(ReadRecord(Write("big file 'with' \"quotes\" ポケモン.pkm", bytes), b));
  for (size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i], static_cast<uint8_t>(i % 251)) << i;
}

TEST_F(PkmRecord, WhatCannotBeOpenedIsSaid) {
  RecordBuffer b{};
  EXPECT_FALSE(ReadRecord(dir_.string(), b));                   // a folder
  EXPECT_FALSE(ReadRecord((dir_ / "vanished.pkm").string(), b));  // no such file
  const std::string fifo = (dir_ / "pipe").string();
  // Opening a pipe for reading normally waits for a writer, so a plain open would hang the test
  // here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(ReadRecord(fifo, b));  // a named pipe with no writer: no hang, not read
  if (geteuid() != 0) {                // permissions do not stop root
    const std::string locked = Write("locked.pkm", "abc");
    fs::permissions(locked, fs::perms::none);
    EXPECT_FALSE(ReadRecord(locked, b));
  }
}

}  // namespace
}  // namespace pkm
