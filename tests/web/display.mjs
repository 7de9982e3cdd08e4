// A screen and a sound card of a browser's own, for the engines that need both to show WebGL and to play sound:
// a virtual X display on a free number, and a sound server whose only sink plays into nothing. Neither listens
// on the network: the display on its local socket alone, the sound server on a socket in a folder of its own.

import { spawn } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';

/// Waits for a child to write a line that the pattern matches, and gives its match.
function awaitLine(child, stream, pattern, what, seconds = 30) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(() => fail(new Error(`${what} did not start within ${seconds} s: ${seen.slice(-500)}`)),
      seconds * 1000);
    const fail = (fault) => {
      clearTimeout(timer);
      stream.off('data', read);
      reject(fault);
    };
    const read = (chunk) => {
      seen += chunk;
      const found = seen.match(pattern);
      if (!found) return;
      clearTimeout(timer);
      stream.off('data', read);
      resolve(found);
    };
    stream.on('data', read);
    child.once('exit', (code, signal) => fail(new Error(`${what} ended (${signal ?? code}): ${seen.slice(-500)}`)));
  });
}

/// Ends a child and waits until it has gone.
export async function end(child, signal = 'SIGTERM') {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const gone = new Promise((resolve) => child.once('exit', resolve));
  child.kill(signal);
  const late = setTimeout(() => child.kill('SIGKILL'), 5000);
  await gone;
  clearTimeout(late);
}

/// A virtual screen. Resolves to { display: ':N', stop() }.
export async function startDisplay({ width = 1600, height = 1000 } = {}) {
  // Xvfb picks a free number itself and writes it to the descriptor given.
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  child.stderr.setEncoding('utf8');
  child.stdio[3].setEncoding('utf8');
  const [, number] = await awaitLine(child, child.stdio[3], /^(\d+)\n/, 'Xvfb');
  return { display: `:${number}`, stop: () => end(child) };
}

/// A sound server of its own in the folder, with a sink that plays into nothing, so that a browser's audio
/// context can run. Resolves to { server: 'unix:...', stop() }: the browser is given the server.
export async function startSound(folder) {
  mkdirSync(folder, { recursive: true });
  const socket = join(folder, 'native');
  const child = spawn('pulseaudio', [
    '-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no', '--disable-shm=yes', '-F', '/dev/null',
    '--log-target=stderr', '--log-level=notice',
    `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`,
    '--load=module-null-sink sink_name=nothing',
    '--load=module-always-sink',
  ], {
    stdio: ['ignore', 'ignore', 'pipe'],
    env: { ...process.env, HOME: folder, PULSE_RUNTIME_PATH: folder, XDG_RUNTIME_DIR: folder, DISPLAY: '' },
  });
  child.stderr.setEncoding('utf8');
  let said = '';
  child.stderr.on('data', (chunk) => {
    said = (said + chunk).slice(-2000);
  });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  // The socket is there once the server listens.
  for (let tries = 0; !existsSync(socket); ++tries) {
    if (child.exitCode !== null || tries > 300) {
      await end(child);
      await exited;
      throw new Error(`The sound server did not start: ${said.trim().slice(-500)}`);
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  return { server: `unix:${socket}`, stop: () => end(child) };
}
