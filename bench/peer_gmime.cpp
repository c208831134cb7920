/*
 * Puts GMime behind plain functions for parsing, writing and measuring messages, in memory or from
 * file to descriptor. GmimeMessage is only a name: its pointers are GMimeMessage pointers, cast at
 * this border. One GmimeInput can serve many parses, each giving a message that the caller must
 * release. The library's objects are reference counted, so the functions drop their own reference
 * to each stream and parser once it is no longer needed.
 */
#include "peer_gmime.h"

#include <fcntl.h>
#include <gmime/gmime.h>
#include <unistd.h>

struct GmimeInput {
  GMimeStream* stream;
};

void gmimeStart() { g_mime_init(); }

GmimeInput* gmimeInputNew(const char* bytes, size_t size) {
  GMimeStream* stream = g_mime_stream_mem_new_with_buffer(bytes, size);
  if (!stream) return nullptr;
  return new GmimeInput{stream};
}

void gmimeInputFree(GmimeInput* input) {
  if (!input) return;
  g_object_unref(input->stream);
  delete input;
}

GmimeMessage* gmimeParse(GmimeInput* input) {
  // A parse leaves the stream where it stopped reading; without the reset a second parse of the
  // same input would not start at the beginning.
  g_mime_stream_reset(input->stream);
  GMimeParser* parser = g_mime_parser_new_with_stream(input->stream);
  GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
  g_object_unref(parser);
  return reinterpret_cast<GmimeMessage*>(message);
}

long gmimeWrite(GmimeMessage* message, std::string* text) {
  GMimeStream* out = g_mime_stream_mem_new();
  ssize_t n = g_mime_object_write_to_stream(reinterpret_cast<GMimeObject*>(message), nullptr, out);
  // The byte array belongs to the stream, so it is copied before the stream is released. On
  // failure text keeps its old contents.
  if (text && n >= 0) {
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out));
    text->assign(reinterpret_cast<const char*>(bytes->data), bytes->len);
  }
  g_object_unref(out);
  return long(n);
}

void gmimeRelease(GmimeMessage* message) {
  if (message) g_object_unref(reinterpret_cast<GMimeMessage*>(message));
}

int gmimeDepth(GmimeMessage* message) {
  GMimeObject* part = g_mime_message_get_mime_part(reinterpret_cast<GMimeMessage*>(message));
  int depth = 0;
  while (part && GMIME_IS_MULTIPART(part)) {
    ++depth;
    GMimeMultipart* multipart = GMIME_MULTIPART(part);
    // Follows first children only. A multipart holding a multipart holding text gives 2, a plain
    // text message 0, and an empty multipart counts itself and ends the walk.
    part = g_mime_multipart_get_count(multipart) > 0 ? g_mime_multipart_get_part(multipart, 0) : nullptr;
  }
  return depth;
}

bool gmimeRoundTripFile(const char* path, int outFd) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  GMimeStream* in = g_mime_stream_fs_new(fd);  // owns fd
  GMimeParser* parser = g_mime_parser_new_with_stream(in);
  GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
  g_object_unref(parser);
  bool ok = false;
  if (message) {
    // The stream closes its descriptor when it is released, so it gets a duplicate and outFd stays
    // open for the next file.
    GMimeStream* out = g_mime_stream_fs_new(dup(outFd));
    ok = g_mime_object_write_to_stream(GMIME_OBJECT(message), nullptr, out) >= 0;
    g_mime_stream_flush(out);
    g_object_unref(out);
    g_object_unref(message);
  }
  g_object_unref(in);
  return ok;
}
