-- The agent programme: commission earned per subscriber and month, signed
-- referral agreements, and tax forms sent in for review.

create table public.commission_ledger (
  id uuid primary key default gen_random_uuid(),
  agent_id uuid not null references public.agents (id) on delete cascade,
  subscriber_id uuid references public.profiles (id) on delete set null,
  period_month date not null check (period_month = date_trunc('month', period_month)::date),
  gross_amount numeric(12, 2) not null default 0 check (gross_amount >= 0),
  commission_amount numeric(12, 2) not null default 0 check (commission_amount >= 0),
  is_sub_agent_bonus boolean not null default false,
  paid_at timestamptz,
  created_at timestamptz not null default now()
);
create index commission_ledger_agent_id_idx on public.commission_ledger (agent_id, period_month desc);
create index commission_ledger_subscriber_id_idx on public.commission_ledger (subscriber_id);

-- The signer may not have a profile yet (a new agent signs before it exists).
create table public.signed_contracts (
  id uuid primary key default gen_random_uuid(),
  signer_id uuid not null references auth.users (id) on delete cascade,
  contract_type text not null check (contract_type in ('agent_referral')),
  legal_name text not null,
  email text not null,
  phone text not null default '',
  address text not null default '',
  territory text not null default '',
  signature_text text not null,
  pdf_path text,
  signed_at timestamptz not null default now()
);
create index signed_contracts_signer_id_idx on public.signed_contracts (signer_id, contract_type);

create table public.tax_form_submissions (
  id uuid primary key default gen_random_uuid(),
  agent_id uuid not null references public.agents (id) on delete cascade,
  filename text not null,
  content_type text not null,
  content bytea not null check (octet_length(content) between 1 and 10485760),
  created_at timestamptz not null default now()
);
create index tax_form_submissions_agent_id_idx on public.tax_form_submissions (agent_id);
