// Starting the test server and watching what it writes.
'use strict';

const { spawn } = require('node:child_process');

function serverPath() {
  const path = process.env.VORLAN_JSONRPC_TEST_SERVER;
  if (!path) throw new Error('VORLAN_JSONRPC_TEST_SERVER must name the jsonrpc_test_server program');
  return path;
}

/** Starts a server; `raw` collects every byte it writes to standard output. */
function startServer() {
  const child = spawn(serverPath(), [], { stdio: ['pipe', 'pipe', 'pipe'] });
  const server = { child, raw: '', stderr: '' };
  child.stdout.on('data', (chunk) => { server.raw += chunk.toString('utf8'); });
  child.stderr.on('data', (chunk) => { server.stderr += chunk.toString('utf8'); });
  server.exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  return server;
}

/** Resolves with the exit status, or rejects after `ms`. */
function exitWithin(server, ms) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`the server did not exit within ${ms} ms`)), ms);
  });
  return Promise.race([server.exited, limit]).finally(() => clearTimeout(timer));
}

/** Splits "Content-Length" frames off the front of `text`. */
function decodeFrames(text) {
  const messages = [];
  let rest = text;
  for (;;) {
    const match = /^Content-Length: (\d+)\r\n\r\n/.exec(rest);
    if (!match) break;
    const start = match[0].length;
    const length = Number(match[1]);
    const body = Buffer.from(rest.slice(start), 'utf8');
    if (body.length < length) break;
    messages.push(JSON.parse(body.subarray(0, length).toString('utf8')));
    rest = body.subarray(length).toString('utf8');
  }
  return messages;
}

function frame(body) {
  return `Content-Length: ${Buffer.byteLength(body, 'utf8')}\r\n\r\n${body}`;
}

/** Waits until `condition()` holds, checking every 10 ms, for at most `ms`. */
async function waitFor(condition, ms, what) {
  const deadline = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

module.exports = { startServer, exitWithin, decodeFrames, frame, waitFor };
