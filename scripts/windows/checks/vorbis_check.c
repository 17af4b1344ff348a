/* Encodes a second of a tone to Ogg Vorbis in memory and decodes it with vorbisfile: the length comes
   back exact and the loudness close. */
#include <math.h>
#include <string.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>
#include "check.h"

/* One second of mono at 44100 frames; the tone is fed and read back in chunks of 1024. */
enum { kRate = 44100, kFrames = kRate, kChunk = 1024 };

typedef struct {
  unsigned char bytes[256 * 1024];
  size_t size, read;
} MemoryFile;

/* The encoder appends here and the decoder reads from here. */
static MemoryFile file;

static void Append(const unsigned char *bytes, long count) {
  CHECK(file.size + (size_t)count <= sizeof file.bytes);
  memcpy(file.bytes + file.size, bytes, count);
  file.size += count;
}

/* flush forces a page out even when not full; otherwise only full pages leave the stream. */
static void AppendPages(ogg_stream_state *stream, int flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
    Append(page.header, page.header_len);
    Append(page.body, page.body_len);
  }
}

/* A 440 Hz sine at half of full scale. */
static float Tone(int frame) { return 0.5f * sinf(2.0f * 3.14159265f * 440.0f * frame / kRate); }

static void Encode(void) {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  ogg_packet header, commentHeader, codeHeader, packet;
  vorbis_info_init(&info);
  /* Mono at quality 0.4 on the variable-bit-rate scale. */
  CHECK(vorbis_encode_init_vbr(&info, 1, kRate, 0.4f) == 0);
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_init(&stream, 1);
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  /* The three headers are flushed so the audio starts on a page of its own. */
  AppendPages(&stream, 1);
  for (int frame = 0;; frame += kChunk) {
    /* 44100 is 43 chunks of 1024 plus 68: the chunk at 44032 carries 68 frames, and the next, at
       45056, comes out negative. */
    int count = frame + kChunk <= kFrames ? kChunk : kFrames - frame;
    if (count > 0) {
      float **buffer = vorbis_analysis_buffer(&dsp, count);
      for (int i = 0; i < count; ++i) buffer[0][i] = Tone(frame + i);
    }
    /* Writing 0 frames marks the end of the stream, so the encoder gives out its last blocks
       before the loop breaks. */
    vorbis_analysis_wrote(&dsp, count > 0 ? count : 0);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, NULL);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        AppendPages(&stream, 0);
      }
    }
    if (count <= 0) break;
  }
  AppendPages(&stream, 1);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

/* Works like fread, in whole items; a size of 0 returns 0 rather than dividing by it. */
static size_t Read(void *bytes, size_t size, size_t count, void *source) {
  MemoryFile *from = source;
  size_t wanted = size * count, left = from->size - from->read;
  if (wanted > left) wanted = left;
  memcpy(bytes, from->bytes + from->read, wanted);
  from->read += wanted;
  return size ? wanted / size : 0;
}

int main(void) {
  Encode();
  OggVorbis_File decoder;
  /* With no seek, close or tell callbacks the decoder reads the data as a stream it cannot seek. */
  ov_callbacks callbacks = {Read, NULL, NULL, NULL};
  CHECK(ov_open_callbacks(&file, &decoder, NULL, 0, callbacks) == 0);
  /* -1 asks for the current link's info. */
  CHECK(ov_info(&decoder, -1)->channels == 1 && ov_info(&decoder, -1)->rate == kRate);
  long frames = 0;
  double energyIn = 0, energyOut = 0;
  for (;;) {
    float **pcm;
    int section;
    /* Up to kChunk frames per call; 0 marks the end and a negative value a decode error. */
    long count = ov_read_float(&decoder, &pcm, kChunk, &section);
    CHECK(count >= 0);
    if (count == 0) break;
    /* The energy sums stop at 44100 frames, so any surplus decoded counts only toward the length
       check. */
    for (long i = 0; i < count && frames + i < kFrames; ++i) {
      energyIn += Tone((int)(frames + i)) * Tone((int)(frames + i));
      energyOut += pcm[0][i] * pcm[0][i];
    }
    frames += count;
  }
  ov_clear(&decoder);
  CHECK(frames == kFrames);
  /* The decoded tone's summed squares must lie within 10% of the source's. */
  CHECK(fabs(energyOut / energyIn - 1.0) < 0.1);
  puts("libogg, libvorbis, libvorbisenc and libvorbisfile: ok");
  return 0;
}
