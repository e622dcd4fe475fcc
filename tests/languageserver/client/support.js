// Starting a language server under test and connecting the LSP client
// library editors use (vscode-languageserver-protocol) to it.
'use strict';

const { spawn } = require('node:child_process');
const lsp = require('vscode-languageserver-protocol/node');

/** Starts `program` with `args`; collects its standard error. */
function start(program, args = [], options = {}) {
  const child = spawn(program, args, { stdio: ['pipe', 'pipe', 'pipe'], ...options });
  const server = { child, stderr: '', logged: { error: [], warn: [] } };
  child.stderr.on('data', (chunk) => { server.stderr += chunk.toString('utf8'); });
  server.exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  const logger = {
    error: (message) => server.logged.error.push(message),
    warn: (message) => server.logged.warn.push(message),
    info: () => {},
    log: () => {},
  };
  server.connection = lsp.createProtocolConnection(
    new lsp.StreamMessageReader(child.stdout),
    new lsp.StreamMessageWriter(child.stdin),
    logger,
  );
  server.connection.onError(() => {});
  server.connection.onClose(() => {});
  server.connection.listen();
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

/** Waits until `condition()` holds, checking every 10 ms, for at most `ms`. */
async function waitFor(condition, ms, what) {
  const deadline = Date.now() + ms;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Ends a server that is still running: shutdown, exit, then its exit code. */
async function stop(server) {
  try {
    await server.connection.sendRequest('shutdown');
    await server.connection.sendNotification('exit');
  } catch {
    // already gone
  }
  const status = await exitWithin(server, 5000);
  server.connection.dispose();
  return status;
}

module.exports = { lsp, start, exitWithin, waitFor, sleep, stop };
