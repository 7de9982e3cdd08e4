// A small WebSocket client on Node's own http module, for a browser's WebDriver BiDi: text messages each way,
// masked from the client as the protocol asks, and pings answered. Enough for a browser on the same machine.

import { request } from 'node:http';
import { randomBytes } from 'node:crypto';

const opcodes = { text: 0x1, close: 0x8, ping: 0x9, pong: 0xa };

/// Opens ws://host:port/path. Resolves to a socket with send(text), close() and the callbacks onmessage(text)
/// and onclose().
export function connect(url) {
  const { hostname, port, pathname } = new URL(url);
  const key = randomBytes(16).toString('base64');
  return new Promise((resolve, reject) => {
    const asked = request({
      host: hostname,
      port,
      path: pathname,
      headers: { Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Version': '13', 'Sec-WebSocket-Key': key },
    });
    asked.once('error', reject);
    asked.once('response', (response) => reject(new Error(`${url} answered ${response.statusCode}, not a WebSocket`)));
    asked.once('upgrade', (response, socket, head) => resolve(new WebSocket(socket, head)));
    asked.end();
  });
}

class WebSocket {
  constructor(socket, head) {
    this.socket = socket;
    this.pending = Buffer.from(head);
    this.parts = [];
    this.onmessage = () => {};
    this.onclose = () => {};
    socket.setNoDelay(true);
    socket.on('data', (chunk) => {
      this.pending = Buffer.concat([this.pending, chunk]);
      this.receive();
    });
    socket.on('close', () => this.onclose());
    socket.on('error', () => {});
  }

  receive() {
    for (;;) {
      const frame = readFrame(this.pending);
      if (!frame) return;
      this.pending = this.pending.subarray(frame.length);
      if (frame.opcode === opcodes.ping) this.write(opcodes.pong, frame.payload);
      else if (frame.opcode === opcodes.close) this.socket.end();
      else if (frame.opcode === opcodes.text || frame.opcode === 0) {
        this.parts.push(frame.payload);
        if (frame.final) {
          const text = Buffer.concat(this.parts).toString('utf8');
          this.parts = [];
          this.onmessage(text);
        }
      }
    }
  }

  send(text) {
    this.write(opcodes.text, Buffer.from(text, 'utf8'));
  }

  write(opcode, payload) {
    const size = payload.length;
    const header = size < 126 ? Buffer.alloc(2) : size < 65536 ? Buffer.alloc(4) : Buffer.alloc(10);
    header[0] = 0x80 | opcode;
    if (size < 126) {
      header[1] = 0x80 | size;
    } else if (size < 65536) {
      header[1] = 0x80 | 126;
      header.writeUInt16BE(size, 2);
    } else {
      header[1] = 0x80 | 127;
      header.writeBigUInt64BE(BigInt(size), 2);
    }
    const mask = randomBytes(4);
    const masked = Buffer.from(payload);
    for (let i = 0; i < masked.length; ++i) masked[i] ^= mask[i % 4];
    this.socket.write(Buffer.concat([header, mask, masked]));
  }

  close() {
    if (this.socket.destroyed) return;
    this.write(opcodes.close, Buffer.alloc(0));
    this.socket.end();
  }
}

/// The first whole frame at the start of the bytes, or nothing while it has not all arrived.
function readFrame(bytes) {
  if (bytes.length < 2) return undefined;
  let size = bytes[1] & 0x7f;
  let at = 2;
  if (size === 126) {
    if (bytes.length < 4) return undefined;
    size = bytes.readUInt16BE(2);
    at = 4;
  } else if (size === 127) {
    if (bytes.length < 10) return undefined;
    size = Number(bytes.readBigUInt64BE(2));
    at = 10;
  }
  const masked = (bytes[1] & 0x80) !== 0;
  const mask = masked ? bytes.subarray(at, at + 4) : undefined;
  if (masked) at += 4;
  if (bytes.length < at + size) return undefined;
  const payload = Buffer.from(bytes.subarray(at, at + size));
  if (mask) for (let i = 0; i < payload.length; ++i) payload[i] ^= mask[i % 4];
  return { final: (bytes[0] & 0x80) !== 0, opcode: bytes[0] & 0x0f, payload, length: at + size };
}
